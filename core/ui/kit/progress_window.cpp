/*
 * Shows a text, a bar and an optional stop button while the calling code works. `start` sets the
 * text and the total and brings the window up; each `step` adds to the count and, when the last
 * paint is old enough, goes through `Window::refresh`, which moves the bar and lets Qt handle the
 * waiting events. A click on the button only sets `stopAsked`; the work learns of it from the
 * result of `step` or from `OprireCeruta` and has to end by itself.
 */
#include "core/ui/kit/progress_window.h"

#include "core/ui/kit/controls.h"
#include "core/ui/kit/layouts.h"
#include "core/ui/kit/look.h"
#include "core/ui/kit/modal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPainter>
#include <QProgressBar>

namespace zumiro {

namespace {

constexpr int barSteps = 1000;
// Bounds the repaints that `step` causes to about 25 a second, however many rows the work counts.
constexpr int millisecondsBetweenPaints = 40;
constexpr QRgb edges = 0xCADFEB, barColour = 0xB0A766;

} // namespace

class TContor::Window : public QFrame {
public:
    explicit Window(Stop stop)
        : QFrame(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName("Contor");
        setWindowTitle("Contor");
        setWindowModality(Qt::ApplicationModal);
        setFrameShape(QFrame::Box);
        setCursor(Qt::WaitCursor);
        setMinimumWidth(360);
        Descr->setWordWrap(true);
        Bar->setRange(0, barSteps);
        Bar->setTextVisible(false);
        Bar->setFixedHeight(16);
        QPalette olive = Bar->palette();
        olive.setColor(QPalette::Highlight, barColour);
        Bar->setPalette(olive);
        QPushButton* Button1 = ui::button("Button1", "Opreste", Icon::Cancel, [this] { stopAsked = true; });
        // Keys typed ahead for the next window must not stop the work.
        Button1->setFocusPolicy(Qt::NoFocus);
        ui::fill(this, ui::column({Descr, Bar, ui::row({ui::stretch, Button1})}), 16);
        Button1->setVisible(stop == WithStop);
    }

    void refresh()
    {
        // With 250 of 2000 steps done the bar stands at 125 of 1000. A count past the total stays
        // at the full bar, and a total of 0 leaves it empty instead of dividing by zero.
        Bar->setValue(steps > 0 ? int(std::min(done, steps) * barSteps / steps) : 0);
        QApplication::processEvents();
        // Restarted after the events, so that the time spent on them does not use up the next
        // interval.
        sincePaint.start();
    }

    QLabel* const Descr = ui::valueLabel("Descr");
    QProgressBar* const Bar = ui::named(new QProgressBar, "Bar");
    std::optional<ui::InFront> inFront;
    QElapsedTimer sincePaint;
    qint64 steps = 0;
    qint64 done = 0;
    bool stopAsked = false;

protected:
    // A close request such as Alt+F4 is ignored, so the window stays until `AscundeContor` hides
    // it.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

    /// White in the middle, fading to pale blue at both sides.
    void paintEvent(QPaintEvent* event) override
    {
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setStops({{0, edges}, {0.5, Qt::white}, {1, edges}});
        // The temporary painter ends with this statement, before `QFrame::paintEvent` paints on
        // the same widget.
        QPainter(this).fillRect(rect(), gradient);
        QFrame::paintEvent(event);
    }
};

TContor::TContor(Stop stop) : window_(std::make_unique<Window>(stop)) {}

TContor::TContor(const QString& text, qint64 steps, Stop stop) : TContor(stop)
{
    TContor::start(text, steps);
}

TContor::~TContor()
{
    AscundeContor();
}

void TContor::start(QString text, qint64 steps)
{
    setText(text);
    window_->steps = steps;
    window_->done = 0;
    // A stop asked during one stage of the work holds for the next; only a new showing forgets it.
    if (!window_->isVisible()) {
        window_->stopAsked = false;
        window_->adjustSize();
        window_->inFront.emplace(*window_);
        window_->show();
    }
    window_->refresh();
}

bool TContor::step(qint64 count)
{
    window_->done += count;
    if (window_->isVisible() && window_->sincePaint.hasExpired(millisecondsBetweenPaints))
        window_->refresh();
    return !window_->stopAsked;
}

void TContor::setText(const QString& text)
{
    window_->Descr->setText(text);
}

bool TContor::OprireCeruta() const
{
    return window_->stopAsked;
}

void TContor::AscundeContor()
{
    window_->hide();
    window_->inFront.reset();
}

} // namespace zumiro
