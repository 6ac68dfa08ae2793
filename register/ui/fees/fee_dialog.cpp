/*
 * Lets the user type one fee or fine with its current amount, arrears and reduction. `ResetTaxa`
 * reloads the levies and must come before `fill`, which selects one of them and would otherwise
 * have its choice replaced. `entry` serves both the caller and `check`, so what is checked is what
 * gets stored.
 */
#include "register/ui/fees/fee_dialog.h"

#include "core/rules/texts.h"
#include "core/store/lookups.h"
#include "core/ui/levy_nomenclator.h"
#include "platform/os/clock.h"

namespace zumiro {

TFTaxe::TFTaxe(Desktop& desktop) : Dialog(desktop, "Taxe / Amenzi")
{
    setHeading({}, Icon::Money)->setObjectName("TitlulL");
    setBody(ui::form({
        {"Din data de", DINDATA},
        {"Denumirea creantei", CreantaBox},
        {"Numarul", Nr},
        {"Explicatii", DOCJUS},
        {"Suma curenta", ui::row({Suma, "lei", ui::stretch})},
        {"Restanta", ui::row({Rest, "lei", ui::stretch})},
        {"Reducere", ui::row({Reduc, "lei", ui::stretch})},
    }));
    addButton("CoduriClas", "Coduri clasificare", Icon::List, [this] { CoduriClasClick(); });
    addConfirm();
    addCancel();
    askBeforeDroppingTyping();
}

void TFTaxe::ResetTaxa()
{
    DINDATA->setDate(os::today());
    ui::setItems(CreantaBox, levyNames(db(), Levies::FeesAndFines));
    DOCJUS->clear();
    for (TNumericF* amount : {Suma, Rest, Reduc})
        amount->setValoare(0);
}

void TFTaxe::fill(const Datorii& fee)
{
    SetData(DINDATA, fee.DINDATA);
    // A levy that has left the nomenclator stays on the rows that bear it.
    if (!fee.GRUPA.isEmpty() && CreantaBox->findText(fee.GRUPA) < 0)
        CreantaBox->addItem(fee.GRUPA);
    // A row without a levy is not added to the list above, so the search gives -1 and nothing is
    // selected.
    CreantaBox->setCurrentIndex(CreantaBox->findText(fee.GRUPA));
    Nr->setValoare(fee.NR);
    DOCJUS->setText(fee.DOCJUS);
    Suma->setValoare(fee.SUMA);
    Rest->setValoare(fee.REST);
    Reduc->setValoare(fee.REDUC);
}

bool TFTaxe::ShowTaxa(const QString& title)
{
    setHeading(title);
    return run();
}

FeeEntry TFTaxe::entry() const
{
    return {.DINDATA = DINDATA->date(),
            .GRUPA = CreantaBox->currentText(),
            .DOCJUS = CurataSpatii(DOCJUS->text()),
            .NR = Nr->whole(),
            .SUMA = Suma->whole(),
            .REST = Rest->whole(),
            .REDUC = Reduc->whole()};
}

bool TFTaxe::check()
{
    const FeeEntry typed = entry();
    // Current amount and arrears cannot both be positive: 100 with 50 is refused, 100 with 0
    // passes.
    ui::require(typed.SUMA <= 0 || typed.REST <= 0, Reduc,
                "Nu puteti adauga si Curent si Restanta simultan!");
    // Something must be entered, though arrears or a reduction alone will do, even a negative one.
    if (typed.SUMA <= 0 && typed.REST == 0 && typed.REDUC == 0) {
        showError("Adaugare creanta", "Nu ati trecut nici o suma!");
        Suma->setFocus();
        return false;
    }
    ui::require(!typed.GRUPA.isEmpty(), CreantaBox, "Nu ati ales creanta!");
    return true;
}

void TFTaxe::CoduriClasClick()
{
    desktop().window<TFClasificare>().ArataNomenclator();
    // The nomenclator may have been changed meanwhile, so the list is read again. The selection is
    // then cleared, and `check` insists on a new choice because the levy is empty.
    ui::setItems(CreantaBox, levyNames(db(), Levies::FeesAndFines));
    CreantaBox->setCurrentIndex(-1);
}

} // namespace zumiro
