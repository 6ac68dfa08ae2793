/*
 * Unpacks a register backup into a temporary folder and reads from it the households, land and
 * buildings that an import takes. CurataBazaRA comes first: it checks tables and fills two
 * parallel lists, the taxpayers and their register keys. Land and buildings are read afresh at
 * each call, each in its own transaction.
 */
#include "register/store/agriculture/register_backup.h"

#include "core/store/backup/archive.h"
#include "platform/base/error.h"
#include "register/rules/agriculture/conversion.h"
#include "register/store/agriculture/register_tables.h"

#include <QDir>

#include <unordered_map>

namespace zumiro {
namespace {

/// The user never sees the work folder, so a message must not speak of it.
dbase::Table& requireTable(Transaction& tx, const QString& name)
{
    if (!tx.exists(name))
        throw Error(QString("Salvarea Registrului Agricol nu contine tabela %1!").arg(name));
    return tx.table(name);
}

template <class Row>
dbase::Table& requireTable(Transaction& tx)
{
    return requireTable(tx, dbase::rowLayout<Row>().table());
}

} // namespace

// folder_ has to stay declared before tables_, which is built on its path and destroyed before the
// folder is.
RaBackup::RaBackup(const QString& archivePath, Progress& progress)
    : folder_(QDir::temp().filePath("RA-XXXXXX")), tables_(folder_.path(), Database::Owner::OtherProgram)
{
    if (!folder_.isValid())
        throw Error(
            QString("Nu pot scrie in directorul %1!").arg(QDir::toNativeSeparators(QDir::tempPath())));
    DesfaArhiva(archivePath, folder_.path(), progress, "Despachetare baza de date...");
}

void RaBackup::CurataBazaRA(Progress& progress)
{
    progress.start("Pregatire baza...", 0);
    ReadTransaction tx(tables_);
    requireTable<RaHousehold>(tx);
    requireTable<RaVolume>(tx);
    // The field is asked for just to fail here, before any row is read, if the column is lacking.
    requireTable<RaLand>(tx).field("ANUL");
    requireTable(tx, "CAP7.dbf").field("ANUL");

    std::unordered_map<Id, RaVolume> volumes;
    tx.forEach<RaVolume>({}, [&](const RaVolume& volume) { volumes.emplace(volume.IDVOL, volume); });
    tx.forEach<RaHousehold>({}, [&](const RaHousehold& household) {
        // Compared as text: an empty roll and "012" sort before "1" and are passed over, while
        // "12" is taken.
        if (household.isCancelled() || QStringView(household.ROL) < u"1")
            return;
        // Counted before the volume is looked up, so the count can exceed the number of taxpayers.
        ++positions_;
        if (const auto volume = volumes.find(household.IDVOL); volume != volumes.end()) {
            taxpayers_.push_back(importedTaxpayer(household, volume->second));
            keys_.push_back(household.IDID);
        }
    });
}

std::vector<RaLand> RaBackup::land()
{
    ReadTransaction tx(tables_);
    return loadYearsLand(tx);
}

std::vector<RaBuilding> RaBackup::buildings()
{
    ReadTransaction tx(tables_);
    requireTable<RaBuilding>(tx);
    std::vector<RaBuilding> rows = tx.all<RaBuilding>();
    std::erase_if(rows, [](const RaBuilding& row) { return row.SUPRAF <= 0; });
    // The import finds a household's buildings by binary search on IDID, which needs this order.
    std::ranges::stable_sort(rows, {}, [](const RaBuilding& row) { return std::pair(row.IDID, row.RAND); });
    return rows;
}

} // namespace zumiro
