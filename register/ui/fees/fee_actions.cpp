/*
 * Carries fees and fines from the button to the store, for one taxpayer or for a whole locality.
 * The single-row actions clear `TFTaxe`, show it and store its `entry`, while a receipt already
 * issued limits what may be changed or deleted. The locality actions share `TFAddTaxaFixa` in two
 * modes and ask once more, with the values spelled out, before they write.
 */
#include "register/ui/fees/fee_actions.h"

#include "register/store/fees.h"
#include "register/ui/fees/fee_dialog.h"
#include "register/ui/fees/locality_fee_dialog.h"

namespace zumiro {
namespace {

const QString alreadyPaid = "Aveti taiata chitanta pe aceasta taxa/amenda!\n";

// Gives the locality to work on. Index 0 stands for all localities and -1 for no choice, so both
// are refused; the callers use the result untested and rely on `ui::require` not returning then.
QString chosenLocality(QComboBox* SatCombo)
{
    ui::require(SatCombo->currentIndex() > 0, SatCombo, "Alegeti mai intai o localitate!");
    return SatCombo->currentText();
}

} // namespace

std::optional<Id> AddTaxaClick(Desktop& desktop, Id IDGOS)
{
    TFTaxe& dialog = desktop.window<TFTaxe>();
    dialog.ResetTaxa();
    std::optional<Id> added;
    if (dialog.ShowTaxa("Adaugare Taxa / Amenda"))
        ui::guarded([&] { added = addFee(desktop.session().db, IDGOS, dialog.entry()); });
    return added;
}

void EditTaxaClick(Desktop& desktop, const Datorii& fee)
{
    TFTaxe& dialog = desktop.window<TFTaxe>();
    dialog.ResetTaxa();
    dialog.fill(fee);
    if (!dialog.ShowTaxa("Modifcare Taxa / Amenda"))
        return;
    // After a receipt the group is fixed, but the date, the amounts and the rest may still be
    // changed.
    if (hasHadReceipt(fee) && dialog.entry().GRUPA != fee.GRUPA)
        showError("Modificare taxa", alreadyPaid + "Nu puteti sa-i modificati Grupa!");
    else
        ui::guarded([&] { changeFee(desktop.session().db, fee, dialog.entry()); });
}

void DelTaxaClick(Desktop& desktop, const Datorii& fee)
{
    const QString title = "Stergere taxa / amenda";
    if (hasHadReceipt(fee))
        showError(title, alreadyPaid + "Nu puteti s-o stergeti!");
    else if (askBeforeHarm(title, "Sunteti sigur ca vreti sa stergeti taxa/amenda?"))
        ui::guarded([&] { deleteFee(desktop.session().db, fee); });
}

void AddTaxaToti(Desktop& desktop, QComboBox* SatCombo)
{
    const QString title = "Adaugare taxa la toti";
    const QString locality = chosenLocality(SatCombo);
    TFAddTaxaFixa& dialog = desktop.window<TFAddTaxaFixa>();
    if (!dialog.ShowTaxaFixa(TFAddTaxaFixa::Mode::Fee, locality))
        return;

    const LocalityFee fee = dialog.fee();
    // Only a warning: the user can still go on, or answer no to the question that follows.
    if (fee.perSquareMetre)
        showWarning(title, "\nAceasta taxa nu se va aplica la Pers.Juridice\npentru ca nu avem suprafetele!");
    if (!askYesNo(title, QString("\nAdaugam la toata localitatea %1 taxa %2\n in valoare de %3 lei ?")
                             .arg(locality, fee.GRUPA, dialog.valueText())))
        return;

    TContor contor;
    // The count returned is the number of rolls charged, which the closing message reports.
    const int charged = addLocalityFee(desktop.session().db, locality, fee, contor);
    contor.AscundeContor();
    showInfo(title, QString("Taxa %1, in valoare de %2 lei\na fost adaugata la toata localitatea %3,\n"
                            "respectiv la %4 roluri.")
                        .arg(fee.GRUPA, dialog.valueText(), locality, QString::number(charged)));
}

void AddAllTaxa2Click(Desktop& desktop, QComboBox* SatCombo)
{
    const QString title = "Adaugare taxa fixa";
    const QString locality = chosenLocality(SatCombo);
    TFAddTaxaFixa& dialog = desktop.window<TFAddTaxaFixa>();
    if (!dialog.ShowTaxaFixa(TFAddTaxaFixa::Mode::Quantity, locality))
        return;

    // The field takes decimals but a quantity is whole, so 2.75 becomes 2. The question shows the
    // cut value, the same one that is stored.
    const Fixed quantity = dialog.fee().value.truncated();
    if (!askYesNo(title, QString("\nPunem la toata localitatea %1 la taxa %2\n cantitatea %3 ?")
                             .arg(locality, dialog.fee().GRUPA, quantity.toString())))
        return;
    // The fee is passed by its position in the list and not by name, so the order of
    // `otherFeeLineNames` has to agree with what the store expects.
    setLocalityQuantity(desktop.session().db, locality, dialog.feeIndex(), quantity);
    showInfo(title, "\nTaxa a fost stabilita la toata localitatea.");
}

} // namespace zumiro
