#pragma once

#include "platform/report/layout/report.h"

#include <QDialog>
#include <QPrinter>

class QPrintPreviewWidget;

namespace zumiro::report {

/// Shows the pages of a report; `exec()` tells what the user wants done with it.
class PreviewWindow : public QDialog {
public:
    enum Choice { Close = Rejected, Print = Accepted, ChoosePrinter };

    PreviewWindow(const Report& report, QWidget* parent);
    ~PreviewWindow() override;

    const Report& report() const { return report_; }

private:
    QLayout* makeToolbar();

    const Report& report_;
    QPrinter paper_;
    QPrintPreviewWidget* pages_;
};

} // namespace zumiro::report
