/*
 * Asks for one manual entry of the cash register and stores it. Both public methods clear the
 * fields, set entry_ and isNew_, and run the dialog through ask. On confirmation check tidies and
 * tests the input, copies it into entry_ and writes it, adding or changing as isNew_ says. The
 * caller then receives entry_ as it was stored.
 */
#include "collections/ui/cash_book/entry_dialog.h"

#include "collections/store/cash_book/cash_book.h"
#include "collections/store/posting.h"
#include "collections/ui/receipts/receipt_day.h"
#include "core/rules/texts.h"

namespace zumiro {

namespace {

// The values are positions in the TipOp list, so the order must stay that of its items.
enum EntryKind { Incasare, Plata };

} // namespace

TFAddOper::TFAddOper(Desktop& desktop) : Dialog(desktop, "Taxe si Impozite")
{
    setHeading({}, Icon::Money)->setObjectName("TitluT");
    setBody(ui::form({
        {"Numar act", ui::row({Nr, ui::stretch})},
        {"Explicatii", DocJus},
        {"din data", ui::row({DataOp, ui::stretch})},
        {"Tipul operatiunii", ui::row({TipOp, ui::stretch})},
        {"Suma (lei)", ui::row({Suma, ui::stretch})},
    }));
    addConfirm("MBut1");
    addCancel();
    askBeforeDroppingTyping();
}

// Leaves DataOp and TipOp alone, so a new entry starts with the day and kind they last showed. The
// explanations are read again each time, which brings in those added since.
void TFAddOper::GolesteOperatie()
{
    DocJus->clear();
    UmpleCombo(DocJus, cashEntryExplanations(db()));
    DocJus->setCurrentIndex(-1);
    DocJus->clearEditText();
    Nr->clear();
    Suma->setValoare(0);
}

std::optional<RegCasa> TFAddOper::AdaugaOperatie(const QString& title)
{
    GolesteOperatie();
    // Starts from a fresh row, so no IDRC of an entry handled earlier is carried into the new one.
    entry_ = {.INCANUME = session().UtilizatorCurent.NUME};
    isNew_ = true;
    return ask(title);
}

std::optional<RegCasa> TFAddOper::ModificaOperatie(const RegCasa& entry)
{
    GolesteOperatie();
    // The whole row is copied because check overwrites only the fields on screen; the IDRC and the
    // operator must stay those of the entry.
    entry_ = entry;
    isNew_ = false;
    // An entry has its amount on one side only: INCASAT 0 and PLATIT 50 show as a payment of 50.
    const bool paid = entry.INCASAT <= 0;
    Nr->setValoare(entry.NR);
    DocJus->setEditText(entry.DOCJUS);
    DataOp->setDate(entry.DATAI);
    TipOp->setCurrentIndex(paid ? Plata : Incasare);
    Suma->setValoare(paid ? entry.PLATIT : entry.INCASAT);
    return ask("Modificare Operatiune");
}

std::optional<RegCasa> TFAddOper::ask(const QString& title)
{
    setHeading(title);
    Nr->setFocus();
    return run() ? std::optional(entry_) : std::nullopt;
}

bool TFAddOper::check()
{
    // Tidied before the test, so that an explanation of nothing but spaces counts as missing.
    DocJus->setEditText(CurataSpatii(DocJus->currentText()));
    Nr->setValoare(Nr->whole());
    ui::require(!DocJus->currentText().isEmpty(), DocJus, "Lipseste Documentul justificativ!");
    ui::require(Suma->Valoare() > 0, Suma, "Lipseste Suma!");
    // Cash of a day to come would stand in the balance that every day after it carries; a day gone by
    // may have its register printed already.
    const QDate day = DataOp->date();
    if (!ui::guarded("Data operatiunii", [&] { requireOpenDay(db(), day); })) {
        DataOp->setFocus();
        return false;
    }
    if (!mayDateCashEntry(day, DataOp))
        return false;

    const bool paid = TipOp->currentIndex() == Plata;
    entry_.DATAI = day;
    entry_.DOCJUS = DocJus->currentText();
    entry_.NR = Nr->whole();
    // The other side is set to 0, or changing a payment of 50 into a receipt would leave 50 on
    // both sides.
    entry_.PLATIT = paid ? Suma->Valoare() : 0;
    entry_.INCASAT = paid ? 0 : Suma->Valoare();
    // addCashEntry gives the row back with its IDRC, which the register window needs to find it
    // again.
    if (isNew_)
        entry_ = addCashEntry(db(), entry_);
    else
        changeCashEntry(db(), entry_);
    return true;
}

} // namespace zumiro
