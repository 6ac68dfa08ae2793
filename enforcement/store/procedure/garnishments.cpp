/*
 * Reads, adds and deletes the garnishments of Popriri; each change runs in a write transaction of
 * its own that ends with commit.
 */
#include "enforcement/store/procedure/garnishments.h"

#include "core/store/settings_file.h"
#include "register/store/taxpayers.h"

namespace zumiro {

std::vector<Popriri> loadGarnishments(Database& db, Id IDGOS)
{
    std::vector<Popriri> garnishments = ReadTransaction(db).where<Popriri>("IDGOS", IDGOS);
    // Garnishments of one date keep the order in which they were read.
    std::ranges::stable_sort(garnishments, {}, &Popriri::DINDATA);
    return garnishments;
}

Id addGarnishment(Database& db, Popriri garnishment)
{
    WriteTransaction tx(db);
    // Checked before an IDPOP is drawn, inside the transaction that inserts.
    requireTaxpayer(tx, garnishment.IDGOS);
    garnishment.IDPOP = UrmatorulID(tx, "IDPOP");
    tx.insert(garnishment);
    tx.commit();
    return garnishment.IDPOP;
}

void deleteGarnishment(Database& db, Id IDPOP)
{
    WriteTransaction tx(db);
    tx.remove<Popriri>("IDPOP", IDPOP);
    tx.commit();
}

} // namespace zumiro
