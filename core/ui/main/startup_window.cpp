/*
 * Shows progress while the start of the program keeps the thread busy. present puts the window on
 * the screen, then start and step, called by the work through the Progress interface, move the
 * bar. Since no event loop runs during that work, each of them processes pending events itself to
 * get the window repainted.
 */
#include "core/ui/main/startup_window.h"

#include "core/rules/edition.h"
#include "core/ui/kit/controls.h"
#include "core/ui/kit/layouts.h"
#include "core/ui/kit/modal.h"

#include <QDeadlineTimer>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

namespace zumiro {

TForm1::TForm1()
    : Label5(ui::styled(ui::label("Label5", "Incarcare date"), {.text = ui::colour::paleBlue})),
      Bar1(ui::named(new QProgressBar, "Bar1"))
{
    setWindowTitle(programTitle() + " - Initializare");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::WaitCursor);
    resize(443, 240);

    QPalette gold;
    gold.setColor(QPalette::Highlight, QColor(0xFF, 0xD1, 0x54));
    Bar1->setPalette(gold);
    Bar1->setFixedHeight(12);
    // With the default range of 0 to 100 this is the half that start continues from.
    Bar1->setValue(50);

    QLabel* title = ui::styled(ui::label("Label1", programTitleAndVersion()),
                               {.text = Qt::white, .bold = true, .pixels = 24});
    QLabel* purpose = ui::styled(ui::label("Label4", "Evidenta taxelor si impozitelor locale."),
                                 {.text = Qt::white, .pixels = 15});
    QBoxLayout* banner = ui::row({ui::picture(ui::programIcon(), 72),
                                  ui::grow(ui::column({ui::stretch, title, purpose, ui::stretch}))});
    banner->setSpacing(18);
    ui::fill(this, ui::column({ui::grow(banner), Label5, Bar1}), 26);
}

void TForm1::present()
{
    ui::centreOnScreen(*this);
    show();
    // Polls every 2 ms for at most a second, so a window that is never exposed cannot hold up the
    // start. show must come first, because windowHandle is null until the native window exists.
    for (const QDeadlineTimer patience(1000); !windowHandle()->isExposed() && !patience.hasExpired();
         QThread::msleep(2))
        QApplication::processEvents();
    QApplication::processEvents();
}

/// The stage that reports its steps is the second half of the start.
void TForm1::start(QString text, qint64 steps)
{
    Label5->setText(text);
    // For 300 steps the range becomes 0 to 600 and the bar stands at 300. The maximum is set
    // first, because QProgressBar ignores a value outside its range. Twice the steps must fit an
    // int.
    Bar1->setMaximum(int(2 * steps));
    Bar1->setValue(int(steps));
    QApplication::processEvents();
}

bool TForm1::step(qint64 count)
{
    Bar1->setValue(Bar1->value() + int(count));
    QApplication::processEvents();
    return true;
}

// Refuses to close, so the user cannot dismiss the window during the work.
void TForm1::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace zumiro
