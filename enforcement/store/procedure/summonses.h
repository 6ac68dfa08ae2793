#pragma once

#include "core/store/database.h"

namespace zumiro {

/// A summons with all that is printed on it.
struct SummonsFile {
    Somatii summons;
    std::vector<SomDet> lines;
    /// Empty when the taxpayer's file has been deleted since.
    Gospodar taxpayer;
};

/// Nothing when it has been deleted.
std::optional<SummonsFile> loadSummons(Database& db, Id IDSOM);

/// Throws Error, naming the summons that forbids a new one.
void requireNoBlockingSummons(Database& db, Id IDGOS);

/// Gives the new IDSOM. The operator's numbering goes on from this summons.
Id addSummons(WriteTransaction& tx, Somatii summons, std::vector<SomDet> lines);
Id addSummons(Database& db, const SummonsFile& file);
void deleteSummons(Database& db, Id IDSOM);

void cancelSummons(Database& db, Id IDSOM, const QString& reason);
void recordDelivery(Database& db, Id IDSOM, QDate date, const QString& mode);
/// Those given so far, sorted.
QStringList cancellationReasons(Database& db);

struct ListedSummons : Somatii {
    QString SATUL;
};

/// The summonses of the taxpayers that still exist, by name and number.
std::vector<ListedSummons> loadCentralRegister(Database& db);

} // namespace zumiro
