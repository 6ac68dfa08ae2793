/*
 * Gathers the debtor that the issuing windows work from, and opens their finished papers. The desk
 * is recalculated before its debts are exported, and a total below 1 throws, so callers receive
 * only debtors with something to claim.
 */
#include "enforcement/ui/procedure/issuing.h"

#include "collections/ui/desk/payment_desk.h"
#include "platform/base/error.h"
#include "platform/os/shell.h"

namespace zumiro {

Debtor debtorAtDesk(Desktop& desktop)
{
    TGospodarieF& desk = desktop.window<TGospodarieF>();
    desk.CalcOm();
    Debtor debtor{desk.ExportDatorii(), desk.account().taxpayer};
    if (debtor.total < 1)
        throw Error("Nu exista restante la acest ROL!");
    return debtor;
}

void openRecorded(const QString& path)
{
    try {
        os::openDocument(path);
    } catch (const Error& error) {
        showWarning("Listare",
                    "Documentul a fost inregistrat, dar nu a putut fi deschis!\n" + error.message());
    }
}

} // namespace zumiro
