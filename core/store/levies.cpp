/*
 * Saves and deletes levies, each in one write transaction, so that a levy and the receipts that
 * carry its account codes change together. An IDCOD of 0 marks a new levy; any other must still
 * exist when it is saved.
 */
#include "core/store/levies.h"

#include "core/store/settings_file.h"
#include "platform/base/error.h"

namespace zumiro {
namespace {

void changeAccounts(WriteTransaction& tx, const CODCL& levy)
{
    // The stored row is read before any update, since its GRUPA finds the receipts and its old
    // codes show which account changed.
    const auto before = tx.first<CODCL>("IDCOD", levy.IDCOD);
    if (!before)
        throw Error("Creanta a fost stearsa intre timp!");
    tx.update<Chitante>("GRUPA", before->GRUPA, [&](Chitante& line) {
        // An unchanged code leaves its receipts alone, whatever CODCLAS they hold.
        if (line.TIPF == u"F" && levy.CODCLF != before->CODCLF)
            line.CODCLAS = levy.CODCLF;
        if (line.TIPF == u"J" && levy.CODCLJ != before->CODCLJ)
            line.CODCLAS = levy.CODCLJ;
    });
    tx.update<CODCL>("IDCOD", levy.IDCOD, [&](CODCL& stored) {
        stored.CODCLF = levy.CODCLF;
        stored.CODCLJ = levy.CODCLJ;
    });
}

} // namespace

std::optional<Id> saveLevy(Database& db, CODCL levy)
{
    WriteTransaction tx(db);
    // Names that differ only in case count as the same. The levy's own row is skipped, or saving
    // it again would clash with itself.
    for (const CODCL& other : tx.all<CODCL>()) {
        if (other.IDCOD != levy.IDCOD && other.GRUPA.compare(levy.GRUPA, Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    if (levy.IDCOD == 0) {
        levy.IDCOD = UrmatorulID(tx, "IDCOD");
        levy.TIP = "T";
        tx.insert(levy);
    } else {
        changeAccounts(tx, levy);
    }
    tx.commit();
    return levy.IDCOD;
}

void deleteLevy(Database& db, Id IDCOD)
{
    // Receipts are not touched and keep the GRUPA and CODCLAS that they hold.
    WriteTransaction tx(db);
    tx.remove<CODCL>("IDCOD", IDCOD);
    tx.commit();
}

} // namespace zumiro
