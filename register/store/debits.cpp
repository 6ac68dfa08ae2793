/*
 * Adds, changes and deletes debit documents; an edit goes through the shown-row helpers, which
 * compare the stored row with the one shown before writing.
 */
#include "register/store/debits.h"

#include "core/store/settings_file.h"
#include "register/store/shown_rows.h"
#include "register/store/taxpayers.h"

namespace zumiro {

Id addDebits(WriteTransaction& tx, std::vector<Debit> debits)
{
    // Draws one block of keys for the whole list: if it starts at 40, three documents get 40, 41
    // and 42.
    const Id first = UrmatorulID(tx, "IDDEB", std::ssize(debits));
    for (Id next = first; Debit & debit : debits)
        debit.IDDEB = next++;
    tx.insert(debits);
    return first;
}

Id addDebit(Database& db, Id IDGOS, const DescriereDebit& typed)
{
    Debit debit = BuildDebitList(typed);
    WriteTransaction tx(db);
    debit.IDGOS = requireTaxpayer(tx, IDGOS).IDGOS;
    const Id IDDEB = addDebits(tx, {debit});
    tx.commit();
    return IDDEB;
}

void changeDebit(Database& db, const Debit& shown, const DescriereDebit& typed)
{
    replaceShown(db, shown, changedDebit(shown, typed));
}

void deleteDebit(Database& db, const Debit& shown)
{
    removeShown(db, shown);
}

} // namespace zumiro
