#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;
class QSpinBox;

namespace zumiro::report {

/// The choice of a printer, of the copies and of the pages, objectName "PrintDialog". Ours, so that
/// it speaks Romanian on every computer: the system's dialog speaks the system's language, and Qt's
/// takes its texts from files that a program of one file does not carry.
class PrintDialog : public QDialog {
public:
    PrintDialog(QPrinter& printer, int pageCount, QWidget* parent);

    /// Sets the printer as chosen.
    void accept() override;

private:
    QPrinter& printer_;
    QComboBox* const printers_;
    QSpinBox* const copies_;
    QRadioButton* const allPages_;
    QRadioButton* const somePages_;
    QSpinBox* const from_;
    QSpinBox* const to_;
};

} // namespace zumiro::report
