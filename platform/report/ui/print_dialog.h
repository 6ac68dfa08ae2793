#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSpinBox;

namespace zumiro::report {

/// The choice of a printer, of the copies and of the pages, objectName "PrintDialog". Ours, so that
/// it speaks Romanian on every computer: the system's dialog speaks the system's language, and Qt's
/// takes its texts from files that a program of one file does not carry.
///
/// The last printer of the list is a PDF file, so that a computer without any printer can still
/// keep the document; the file's name is typed in "PdfFile", and an existing file is never replaced.
class PrintDialog : public QDialog {
public:
    /// `documentName` proposes the name of the PDF file.
    PrintDialog(QPrinter& printer, int pageCount, const QString& documentName, QWidget* parent);

    /// Sets the printer as chosen; a PDF file that cannot be made keeps the dialog open and says why.
    void accept() override;

    static const QString pdfChoice;

private:
    bool toPdf() const;
    /// The PDF file as typed, with its extension; empty, and the reason shown, when it cannot be made.
    QString pdfFile();

    QPrinter& printer_;
    QComboBox* const printers_;
    QLineEdit* const pdfFile_;
    QLabel* const problem_;
    QSpinBox* const copies_;
    QRadioButton* const allPages_;
    QRadioButton* const somePages_;
    QSpinBox* const from_;
    QSpinBox* const to_;
};

} // namespace zumiro::report
