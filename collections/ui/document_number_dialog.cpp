/*
 * Asks for a document's number and date in one dialog that is worded anew for each request. Both
 * public requests go through ask(), which proposes the operator's counter and today's date;
 * check() then guards what can be accepted.
 */
#include "collections/ui/document_number_dialog.h"

#include "core/store/session.h"
#include "core/store/settings_file.h"
#include "platform/os/clock.h"

namespace zumiro {

TAddInsF::TAddInsF(Desktop& desktop) : Dialog(desktop, {})
{
    setHeading({}, Icon::Document)->setObjectName("Label2");
    setBody(ui::row({"Numarul", ui::sized(NR, 120), "din data", DinData, ui::stretch}));
    AddInsB = addConfirm("AddInsB", {});
    addCancel("CloseBut", "Renunt");
    askBeforeDroppingTyping();
}

bool TAddInsF::CereNumarNotaSomatie(EnforcementKind kind)
{
    if (kind == EnforcementKind::PaymentNote)
        return ask("Nota de plata", "Nota de plata", "Adauga Nota de plata", "NRINS");
    return ask("Somatie/Titlu executoriu", "Somatie", "Adauga Somatie", "NRSOM");
}

bool TAddInsF::CereNumar(const QString& title)
{
    if (!ask(title, title, "Listeaza", title))
        return false;
    // The counter holds the next number to propose: accepting 41 stores 42. After a cancel it
    // stays as it was.
    ScrieSet(db(), session().UtilizatorCurent.NUME, title, QString::number(number() + 1));
    return true;
}

bool TAddInsF::ask(const QString& caption, const QString& subject, const QString& button,
                   const QString& counter)
{
    setWindowTitle(caption);
    setHeading("Date despre " + subject);
    AddInsB->setText(button);
    NR->setValoare(CitesteContor(db(), session().UtilizatorCurent.NUME, counter));
    DinData->setDate(os::today());
    return run();
}

bool TAddInsF::check()
{
    const QDate today = os::today();
    ui::require(number() >= 1, NR, "Introduceti numarul!");
    // On 30 December, 2 January passes both date rules; on 2 January, 31 December is refused by
    // the year.
    ui::require(date() <= today.addDays(3), DinData, "Ups! Data din viitor?!");
    ui::require(date().year() >= today.year(), DinData, "Data este de anul trecut!");
    return true;
}

} // namespace zumiro
