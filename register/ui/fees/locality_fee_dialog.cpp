/*
 * Asks for a levy and a number to apply to a whole locality, with conditions on who gets it. One
 * form serves both modes: `ShowTaxaFixa` changes the captions and the list, and the caller then
 * reads `fee` and, for a quantity, `feeIndex`. Conditions that are not ticked leave their part of
 * the result at its default.
 */
#include "register/ui/fees/locality_fee_dialog.h"

#include "core/store/lookups.h"
#include "platform/os/clock.h"
#include "register/rules/property.h"

namespace zumiro {

TFAddTaxaFixa::TFAddTaxaFixa(Desktop& desktop) : Dialog(desktop, {})
{
    setHeading({}, Icon::Users)->setObjectName("Label2");
    addToHeading(Localit);
    setBody(ui::column({
        ui::table({
            {"Taxa", ui::grow(Taxa)},
            {"data adaugarii", ui::row({DinData, ui::stretch})},
            {Label1, ui::row({Cant, ui::stretch})},
        }),
        ui::group("Conditii", ui::column({
                                  ui::row({CuCase, PeMp, ui::stretch}),
                                  ui::row({CuVarsta, Varsta0, "-", Varsta1, ui::stretch}),
                                  ui::row({CuSex, Sex, ui::stretch}),
                                  CuMembri,
                                  FaraMembri,
                              })),
    }));
    addConfirm("MemoBut", "Adauga");
    addCancel();
    askBeforeDroppingTyping();

    // The period offered at first covers people from 18 to 110 years old, counted from the day the
    // dialog is built.
    Varsta0->setDate(os::today().addYears(-110));
    Varsta1->setDate(os::today().addYears(-18));
    PeMp->setEnabled(false);
    // A price per square metre makes sense only for those with buildings, so the box can be used
    // only while `CuCase` is ticked.
    ui::onChange(CuCase, [this] { PeMp->setEnabled(CuCase->isChecked()); });
    ui::onEnter(Cant, [this] { confirm(); });
}

bool TFAddTaxaFixa::ShowTaxaFixa(Mode mode, const QString& locality)
{
    const bool isFee = mode == Mode::Fee;
    setWindowTitle(isFee ? "Adauga taxa la toti" : "Alte taxe");
    setHeading(isFee ? "Definire taxa" : "Stabilire cantitate");
    Label1->setText(isFee ? "Valoare" : "cantitatea");
    Localit->setText(locality);
    // The list depends on the mode, and so does the meaning of `feeIndex`: for a quantity it is a
    // position in `otherFeeLineNames`.
    ui::setItems(Taxa, isFee ? levyNames(db(), Levies::Fees)
                             : QStringList(otherFeeLineNames.begin(), otherFeeLineNames.end()));
    Taxa->setFocus();
    return run();
}

LocalityFee TFAddTaxaFixa::fee() const
{
    LocalityFee fee{.GRUPA = Taxa->currentText(),
                    .DINDATA = DinData->date(),
                    .value = Cant->Valoare(),
                    .onlyWithBuildings = CuCase->isChecked(),
                    .perSquareMetre = CuCase->isChecked() && PeMp->isChecked(),
                    .perMember = CuMembri->isChecked(),
                    .onlyWithoutMembers = FaraMembri->isChecked()};
    if (CuVarsta->isChecked())
        fee.born = {Varsta0->date(), Varsta1->date()};
    if (CuSex->isChecked())
        fee.sex = Sex->currentText().toLower();
    return fee;
}

bool TFAddTaxaFixa::check()
{
    // The period must not run backwards and must end before today. A single day passes, and
    // without `CuVarsta` the dates are not held to this.
    const bool soundPeriod = Varsta0->date() <= Varsta1->date() && Varsta1->date() < os::today();
    ui::require(!CuVarsta->isChecked() || soundPeriod, Varsta1, "Interval ales incorect!");
    // A price per member would come to nothing for households without members, so the two exclude
    // each other.
    ui::require(!CuMembri->isChecked() || !FaraMembri->isChecked(), FaraMembri,
                "Ori cu membri ori fara membri!!");
    ui::require(Taxa->currentIndex() >= 0, Taxa, "Nu ati ales taxa!");
    return true;
}

} // namespace zumiro
