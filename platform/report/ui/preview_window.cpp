/*
 * Shows the report in a dialog and returns the user's choice as its result: Print, ChoosePrinter
 * or Close. Printing is left to the caller. The preview widget asks for its pages by a signal,
 * which paintReport() answers on paper_, and the toolbar turns and zooms that same widget. pages_
 * must exist before makeToolbar(), which connects to it.
 */
#include "platform/report/ui/preview_window.h"

#include "platform/report/ui/painting.h"

#include <QBoxLayout>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace zumiro::report {

PreviewWindow::PreviewWindow(const Report& report, QWidget* parent) : QDialog(parent), report_(report)
{
    setObjectName("ReportPreview");
    setWindowTitle(report.name + " - Previzualizare");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // With 768 usable pixels of screen height the window gets 707 instead of 900.
    resize(QSize(report.landscape ? 1180 : 900, 900).boundedTo(screen()->availableSize() * 0.92));

    // The pages can be seen on a computer that has no printer.
    paper_.setOutputFormat(QPrinter::PdfFormat);
    // The preview takes the shape of its pages from paper_, so the paper is set before the widget
    // is made.
    setPaper(paper_, report);
    pages_ = new QPrintPreviewWidget(&paper_, this);
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, [this] { paintReport(paper_, report_); });
    pages_->fitToWidth();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeToolbar());
    layout->addWidget(pages_, 1);
    // The arrows and Page Down scroll at once; Enter still reaches the default button.
    pages_->findChild<QGraphicsView*>()->setFocus();
}

PreviewWindow::~PreviewWindow()
{
    // Left to its parent, the widget would be deleted by the base class, after the member paper_
    // is already gone.
    delete pages_; // before the paper that it points to
}

QLayout* PreviewWindow::makeToolbar()
{
    auto* bar = new QHBoxLayout;
    const auto add = [&](const char* name, const char* caption, const QKeySequence& key, auto action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // Buttons in a dialog are otherwise auto-default, and Enter could press one other than
        // Print.
        button->setAutoDefault(false);
        // Clicking a button leaves the focus on the pages, so the scrolling keys go on working.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, action);
        // The key presses the button instead of running the action itself, so both ways stay the
        // same. An empty sequence adds no key.
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
        bar->addWidget(button);
        return button;
    };
    const auto turn = [this](int by) { pages_->setCurrentPage(pages_->currentPage() + by); };

    add("Print", "&Listeaza (Enter)", QKeySequence::Print, [this] { done(Print); })->setDefault(true);
    add("ChoosePrinter", "Alta i&mprimanta...", {}, [this] { done(ChoosePrinter); });
    bar->addStretch();
    add("Previous", "<", Qt::CTRL | Qt::Key_PageUp, [turn] { turn(-1); })->setFixedWidth(36);
    auto* position = new QLabel(this);
    bar->addWidget(position);
    add("Next", ">", Qt::CTRL | Qt::Key_PageDown, [turn] { turn(1); })->setFixedWidth(36);
    bar->addStretch();
    // Both directions use the same factor, so one step in undoes one step out.
    add("ZoomOut", "Micsoreaza", Qt::Key_Minus, [this] { pages_->zoomOut(1.25); });
    add("ZoomIn", "Mareste", Qt::Key_Plus, [this] { pages_->zoomIn(1.25); });
    add("Close", "&Inchide (Esc)", {}, [this] { done(Close); });

    // The label stays empty until the preview first reports a change, then follows the current
    // page. With position as the context, the connection ends with the label.
    connect(pages_, &QPrintPreviewWidget::previewChanged, position, [this, position] {
        position->setText(QString("Pagina %1 din %2").arg(pages_->currentPage()).arg(pages_->pageCount()));
    });
    return bar;
}

} // namespace zumiro::report
