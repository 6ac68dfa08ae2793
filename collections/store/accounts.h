#pragma once

#include "collections/rules/account.h"
#include "collections/rules/debit_details.h"
#include "core/store/database.h"

#include <functional>

namespace zumiro {

/// Throws Error when the taxpayer's file has been deleted.
Account loadAccount(Transaction& tx, Id IDGOS);
Account loadAccount(Database& db, Id IDGOS);

std::vector<DebitDetail> loadDebitDetails(Database& db, Id IDGOS);

/// Writes the columns that a payment moves. The desk lets some texts of fees and debits be edited for
/// the receipt, and those are not stored.
void storeBalances(WriteTransaction& tx, const Account& account);

/// Reads each table once, with the columns that amounts due are made of. Of Gospodar it loads IDGOS,
/// SATUL, ROL, NUMEP, TIP and NOTAX, and the `taxpayerColumns` asked for besides. The rows of Datorii
/// that `fees` leaves out go to `taxRow`, when given, with the same columns.
TownAccounts loadTownAccounts(Transaction& tx, const QStringList& taxpayerColumns = {},
                              const std::function<void(const Datorii&)>& taxRow = {});
TownAccounts loadTownAccounts(Database& db, const QStringList& taxpayerColumns = {});

} // namespace zumiro
