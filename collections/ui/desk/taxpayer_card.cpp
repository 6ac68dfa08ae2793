/*
 * Lays out the labels that describe a taxpayer and fills them on demand. Building the layout also
 * registers, for the labels made through field(), a small function that copies one column of the
 * record into its label; display() later runs the whole list. A column is therefore named once,
 * where its label is placed, and display() needs no change when one is added.
 */
#include "collections/ui/desk/taxpayer_card.h"

#include "core/ui/kit.h"
#include "register/rules/observations.h"

namespace zumiro {

template <class Column>
QLabel* TaxpayerCard::field(const QString& name, Column Gospodar::*column)
{
    QLabel* label = ui::valueLabel(name);
    // A long address is cut rather than allowed to push the window off the screen.
    label->setMinimumWidth(24);
    // The closure keeps the label and the member pointer by value, so it stays usable after
    // field() returns.
    fields_.push_back([=](const Gospodar& taxpayer) {
        label->setText(toText(taxpayer.*column));
        // Escaping keeps a value such as "A<B" from being read as markup in the tooltip.
        label->setToolTip(label->text().toHtmlEscaped());
    });
    return label;
}

// field() already appends to fields_ in this initialiser list, so fields_ must stay declared
// before MajDB in the class.
TaxpayerCard::TaxpayerCard()
    : MajLab(ui::label("MajLab", "Fara majorari")),
      MajDB(field("MajDB", &Gospodar::NOTAX)),
      Observatii(ui::memo("Observatii", 2))
{
    QGridLayout* identity = ui::table({
        {"Localitatea", field("LocCombo", &Gospodar::SATUL), "CNP / CUI", field("CNP", &Gospodar::CNP),
         "Nr.persoane", field("NRPERS", &Gospodar::NRPERS)},
        {"Strada", field("STRADA", &Gospodar::STRADA), "Tip Pers.", field("TIP", &Gospodar::TIP),
         "Ind.Oper.:", field("INDOP", &Gospodar::INDOP)},
        {"Adresa", field("ADRESA", &Gospodar::ADRESA), "Mostenitori:", field("MOST", &Gospodar::MOST), MajLab,
         MajDB},
    });
    identity->setColumnStretch(1, 3);
    identity->setColumnStretch(3, 2);
    QGridLayout* exemptions = ui::table({
        {"Cladiri", field("SCCLAD", &Gospodar::SCCLAD), "Teren intrav.", field("SCTI", &Gospodar::SCTI)},
        {"Curti-Con.", field("SCCC", &Gospodar::SCCC), "Teren extrav.", field("SCTE", &Gospodar::SCTE)},
        {"Auto", field("SCAUTO", &Gospodar::SCAUTO)},
    });
    identity->setVerticalSpacing(3);
    exemptions->setVerticalSpacing(3);
    Observatii->setReadOnly(true);
    Observatii->setFocusPolicy(Qt::ClickFocus);
    ui::fill(this,
             ui::row({ui::grow(ui::group("Contribuabilul", identity), 3),
                      ui::group("Scutiri (%)", exemptions), ui::grow(ui::group("Observatii", Observatii))}));
}

void TaxpayerCard::display(const Gospodar& taxpayer, bool withNoPenaltyIndicator)
{
    for (const auto& fill : fields_)
        fill(taxpayer);
    Observatii->setPlainText(observationsOf(taxpayer));
    MajLab->setVisible(withNoPenaltyIndicator);
    MajDB->setVisible(withNoPenaltyIndicator);
}

} // namespace zumiro
