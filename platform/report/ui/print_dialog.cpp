/*
 * Lets the user choose where a document goes and writes that choice into the caller's QPrinter,
 * which must outlive the dialog. The last entry of the printer list stands for a PDF file, and
 * toPdf() recognises it by its position, both when fields are enabled and when the choice is
 * accepted. Accepting a PDF first passes through pdfFile(), which checks the typed path and shows
 * the reason for a refusal in the dialog. The printer stays untouched until that check has passed.
 */
#include "platform/report/ui/print_dialog.h"

#include "platform/os/file.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>

namespace zumiro::report {
namespace {

// Returns the pointer it was given, so that a control can be created and named inside a member
// initializer.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

QSpinBox* pageBox(const char* name, int pageCount, int value)
{
    auto* box = named(new QSpinBox, name);
    // A document of 0 pages still gets the range 1 to 1, and the value is then clamped to 1 as
    // well.
    box->setRange(1, std::max(pageCount, 1));
    box->setValue(value);
    return box;
}

/// A file of the user's documents (or home) named after the document, that no earlier one has taken.
QString proposedPdf(const QString& documentName)
{
    static const QRegularExpression notInNames(R"([\\/:*?"<>|]+)");
    // A run of forbidden characters becomes a single underscore: "Lista 3/:5" gives "Lista 3_5".
    QString stem = QString(documentName).replace(notInNames, "_").trimmed();
    if (stem.isEmpty())
        stem = "Document";
    QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!documents.exists())
        documents = QDir::home();
    QString path = documents.filePath(stem + ".pdf");
    // The first name has no number and the copies start at 2: "Lista.pdf", "Lista (2).pdf", "Lista
    // (3).pdf". The name is free only at this moment, so pdfFile() checks again on accepting.
    for (int copy = 2; os::exists(path); ++copy)
        path = documents.filePath(QString("%1 (%2).pdf").arg(stem).arg(copy));
    return QDir::toNativeSeparators(path);
}

} // namespace

const QString PrintDialog::pdfChoice = "Fisier PDF";

PrintDialog::PrintDialog(QPrinter& printer, int pageCount, const QString& documentName, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      printers_(named(new QComboBox, "Printers")),
      pdfFile_(named(new QLineEdit(proposedPdf(documentName)), "PdfFile")),
      problem_(named(new QLabel, "Problem")),
      copies_(named(new QSpinBox, "Copies")),
      allPages_(named(new QRadioButton("&Toate paginile"), "AllPages")),
      somePages_(named(new QRadioButton("&Paginile de la"), "SomePages")),
      from_(pageBox("FromPage", pageCount, 1)),
      to_(pageBox("ToPage", pageCount, pageCount))
{
    setObjectName("PrintDialog");
    setWindowTitle("Listare");

    printers_->addItems(QPrinterInfo::availablePrinterNames());
    // Must stay the last entry added, because toPdf() compares the current index with the last
    // position.
    printers_->addItem(pdfChoice);
    // When the default printer's name matches no entry, the list keeps its current one, the first.
    printers_->setCurrentText(printers_->count() > 1 ? QPrinterInfo::defaultPrinterName() : pdfChoice);
    printers_->setMinimumContentsLength(32);
    pdfFile_->setMinimumWidth(pdfFile_->fontMetrics().averageCharWidth() * 48);
    problem_->setStyleSheet("color: #b00000");
    problem_->hide();
    copies_->setRange(1, 99);
    allPages_->setChecked(true);
    // Connected after the boxes got their initial values, so that only a later change switches the
    // choice from all pages to a range.
    for (QSpinBox* page : {from_, to_})
        connect(page, &QSpinBox::valueChanged, somePages_, [this] { somePages_->setChecked(true); });
    // Copies apply only to a real printer and the file only to a PDF; a complaint about the path
    // is dropped once another entry is chosen.
    const auto followChoice = [this] {
        pdfFile_->setEnabled(toPdf());
        copies_->setEnabled(!toPdf());
        problem_->hide();
    };
    connect(printers_, &QComboBox::currentIndexChanged, this, followChoice);
    // The entry was selected before the signal was connected, so the first state is set by hand.
    followChoice();

    auto* pages = new QGroupBox("Pagini (din " + QString::number(pageCount) + ")");
    auto* range = new QHBoxLayout;
    range->addWidget(somePages_);
    range->addWidget(from_);
    range->addWidget(new QLabel("pana la"));
    range->addWidget(to_);
    range->addStretch();
    // Both radio buttons become children of this group box, the inner row's included, and the
    // shared parent is what makes them exclude each other.
    auto* pageChoice = new QVBoxLayout(pages);
    pageChoice->addWidget(allPages_);
    pageChoice->addLayout(range);

    auto* fields = new QFormLayout;
    fields->addRow("&Imprimanta", printers_);
    fields->addRow("&Fisier", pdfFile_);
    fields->addRow("", problem_);
    fields->addRow("&Exemplare", copies_);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Listeaza", QDialogButtonBox::AcceptRole)->setObjectName("PrintB");
    buttons->addButton("&Renunt", QDialogButtonBox::RejectRole)->setObjectName("CancelB");
    // QDialog::accept is virtual, so this runs the override below, with its check of the file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // Ties the window to its size hint, so that it grows when the problem is shown and shrinks
    // when it is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without a printer the file is all there is to choose: Enter makes it.
    if (printers_->count() == 1)
        pdfFile_->setFocus();
}

bool PrintDialog::toPdf() const
{
    return printers_->currentIndex() == printers_->count() - 1;
}

QString PrintDialog::pdfFile()
{
    // The extension is added before the checks, so that they test the name that will be written:
    // "C:\acte\lista" becomes "C:/acte/lista.pdf". An empty text stays empty for the first check
    // to refuse.
    QString path = QDir::fromNativeSeparators(pdfFile_->text().trimmed());
    if (!path.isEmpty() && !path.endsWith(".pdf", Qt::CaseInsensitive))
        path += ".pdf";
    const QFileInfo file(path);
    // The first failing condition gives the reason; the folder and the file are looked up only
    // once the path is known to be absolute.
    QString problem;
    if (path.isEmpty() || !file.isAbsolute())
        problem = "Scrieti calea completa a fisierului PDF!";
    else if (!file.dir().exists())
        problem = QString("Directorul %1 nu exista!").arg(QDir::toNativeSeparators(file.path()));
    else if (os::exists(path))
        problem = QString("Fisierul %1 exista deja: alegeti alt nume!").arg(file.fileName());
    if (problem.isEmpty())
        return path;
    problem_->setText(problem);
    problem_->show();
    pdfFile_->setFocus();
    pdfFile_->selectAll();
    return {};
}

void PrintDialog::accept()
{
    if (toPdf()) {
        const QString file = pdfFile();
        // The reason is already on the screen; returning without the base call keeps the dialog
        // open.
        if (file.isEmpty())
            return;
        printer_.setOutputFormat(QPrinter::PdfFormat);
        // preview() tells a PDF from a print job by whether this name is set.
        printer_.setOutputFileName(file);
    } else {
        printer_.setPrinterName(printers_->currentText());
        printer_.setCopyCount(copies_->value());
    }
    const bool some = somePages_->isChecked();
    printer_.setPrintRange(some ? QPrinter::PageRange : QPrinter::AllPages);
    // Accepts the ends in either order: from 7 to 3 prints pages 3 to 7. For all pages both ends
    // are 0, QPrinter's value for no range.
    printer_.setFromTo(some ? std::min(from_->value(), to_->value()) : 0,
                       some ? std::max(from_->value(), to_->value()) : 0);
    QDialog::accept();
}

} // namespace zumiro::report
