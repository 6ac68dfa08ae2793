#pragma once

#include "core/store/database.h"

namespace zumiro {

/// Every file, as the table holds them, and the order of the register: by locality, name and roll
/// number (as text). The rows stay where they were read, since moving so many wide rows into that order
/// would take longer than sorting it.
struct TaxpayerRegister {
    std::vector<Gospodar> rows;
    /// Positions in `rows`.
    std::vector<std::size_t> order;
};
TaxpayerRegister loadRegister(Database& db);

/// Throws Error when another computer has deleted the file since it was shown.
Gospodar requireTaxpayer(Transaction& tx, Id IDGOS);
Gospodar loadTaxpayer(Database& db, Id IDGOS);

/// What the taxpayer dialog offers to choose from.
struct TaxpayerSuggestions {
    QStringList streets;
    QStringList indicators;
    /// One above the largest roll number that is a number.
    QString nextRoll;
};
TaxpayerSuggestions loadTaxpayerSuggestions(Database& db);

/// The other files that share a file's roll number or its code, which is allowed after a warning.
struct TaxpayerClashes {
    bool sameRoll = false;
    std::optional<Gospodar> sameCode;
};
TaxpayerClashes findClashes(Database& db, const Gospodar& taxpayer);

/// Creates the file with its empty pages under a new key, which it gives.
Id addTaxpayer(WriteTransaction& tx, Gospodar taxpayer);
Id addTaxpayer(Database& db, const Gospodar& taxpayer);

/// Debts and balances follow a change of locality or roll number; issued documents do not.
void changeTaxpayer(Database& db, const Gospodar& taxpayer);

/// With its property, debts, receipts, notes and summonses. Debit documents, cancelled receipts,
/// garnishments and confirmations stay in their registers.
void deleteTaxpayer(Database& db, Id IDGOS);

} // namespace zumiro
