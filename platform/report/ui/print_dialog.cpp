#include "platform/report/ui/print_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace zumiro::report {
namespace {

template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

QSpinBox* pageBox(const char* name, int pageCount, int value)
{
    auto* box = named(new QSpinBox, name);
    box->setRange(1, std::max(pageCount, 1));
    box->setValue(value);
    return box;
}

} // namespace

PrintDialog::PrintDialog(QPrinter& printer, int pageCount, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      printers_(named(new QComboBox, "Printers")),
      copies_(named(new QSpinBox, "Copies")),
      allPages_(named(new QRadioButton("&Toate paginile"), "AllPages")),
      somePages_(named(new QRadioButton("&Paginile de la"), "SomePages")),
      from_(pageBox("FromPage", pageCount, 1)),
      to_(pageBox("ToPage", pageCount, pageCount))
{
    setObjectName("PrintDialog");
    setWindowTitle("Listare");

    printers_->addItems(QPrinterInfo::availablePrinterNames());
    printers_->setCurrentText(QPrinterInfo::defaultPrinterName());
    printers_->setMinimumContentsLength(32);
    copies_->setRange(1, 99);
    allPages_->setChecked(true);
    for (QSpinBox* page : {from_, to_})
        connect(page, &QSpinBox::valueChanged, somePages_, [this] { somePages_->setChecked(true); });

    auto* pages = new QGroupBox("Pagini (din " + QString::number(pageCount) + ")");
    auto* range = new QHBoxLayout;
    range->addWidget(somePages_);
    range->addWidget(from_);
    range->addWidget(new QLabel("pana la"));
    range->addWidget(to_);
    range->addStretch();
    auto* pageChoice = new QVBoxLayout(pages);
    pageChoice->addWidget(allPages_);
    pageChoice->addLayout(range);

    auto* fields = new QFormLayout;
    fields->addRow("&Imprimanta", printers_);
    fields->addRow("&Exemplare", copies_);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Listeaza", QDialogButtonBox::AcceptRole)->setObjectName("PrintB");
    buttons->addButton("&Renunt", QDialogButtonBox::RejectRole)->setObjectName("CancelB");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintDialog::accept()
{
    if (printers_->count() > 0)
        printer_.setPrinterName(printers_->currentText());
    printer_.setCopyCount(copies_->value());
    const bool some = somePages_->isChecked();
    printer_.setPrintRange(some ? QPrinter::PageRange : QPrinter::AllPages);
    printer_.setFromTo(some ? std::min(from_->value(), to_->value()) : 0,
                       some ? std::max(from_->value(), to_->value()) : 0);
    QDialog::accept();
}

} // namespace zumiro::report
