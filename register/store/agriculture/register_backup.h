#pragma once

#include "core/rules/progress.h"
#include "core/store/database.h"
#include "register/rules/agriculture/register_rows.h"

#include <QTemporaryDir>

namespace zumiro {

/// A backup of the agricultural register, unpacked for as long as this lives into a folder that only
/// the user can read: it holds the personal data of the whole town.
class RaBackup {
public:
    /// Throws Error for a damaged archive.
    RaBackup(const QString& archivePath, Progress& progress);

    /// Reads the households that can be taken: not cancelled, and with a roll number. Throws Error
    /// when the backup lacks a table or a column that every one has.
    void CurataBazaRA(Progress& progress);

    // These three are for after CurataBazaRA.
    qsizetype NumarPozitiiRA() const { return positions_; }
    /// Those that lie in a volume, as taxpayer files.
    const std::vector<Gospodar>& taxpayers() const { return taxpayers_; }
    /// The register's key of each of those.
    const std::vector<Id>& keys() const { return keys_; }

    std::vector<RaLand> land();
    /// Those that have an area in the fiscal year, by household and line.
    std::vector<RaBuilding> buildings();

private:
    QTemporaryDir folder_;
    Database tables_;
    qsizetype positions_ = 0;
    std::vector<Gospodar> taxpayers_;
    std::vector<Id> keys_;
};

} // namespace zumiro
