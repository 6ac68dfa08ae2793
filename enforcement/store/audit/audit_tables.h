#pragma once

#include "core/store/database.h"
#include "enforcement/rules/audit/account_register.h"
#include "enforcement/rules/audit/annex_town.h"

// What the auditors' reports read. Each function is one short transaction, so that the desks go on
// working between two annexes, and loads only the columns that the reports use.

namespace zumiro {

AccountBooks loadAccountBooks(Database& db);
AnnexTown loadAnnexTown(Database& db);

std::vector<Pag1> loadAnnexExtravilan(Database& db);
std::vector<Pag4> loadAnnexIntravilan(Database& db);
std::vector<Pag2> loadAnnexBuildings(Database& db);

struct AnnexVehicles {
    ByTaxpayer<Datorii> taxRows;
    ByTaxpayer<AutoDet> vehicles;
};
AnnexVehicles loadAnnexVehicles(Database& db);

struct AnnexDebts {
    /// Without the taxes assessed for this year.
    std::vector<Datorii> debts;
    std::vector<SoldCalc> balances;
    std::vector<Debit> documents;
};
AnnexDebts loadAnnexDebts(Database& db);

struct AnnexReceipts {
    std::vector<Chitante> lines;
    std::vector<ChitAnul> cancelled;
};
AnnexReceipts loadAnnexReceipts(Database& db);

/// What the two text annexes read, in one transaction: the lines of the receipts serve both.
struct TextAnnexBooks {
    AnnexReceipts receipts;
    AccountBooks books;
};
TextAnnexBooks loadTextAnnexBooks(Database& db);

} // namespace zumiro
