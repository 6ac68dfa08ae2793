#include "register/store/agriculture/import.h"

#include "core/store/lookups.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "register/rules/agriculture/conversion.h"

#include <unordered_map>
#include <unordered_set>

namespace zumiro {
namespace {

/// All that one household brings. A page that it does not bring stays as it is.
struct ImportedFile {
    Id IDID;
    Gospodar taxpayer;
    DefZone zone;
    std::optional<Pag1> extravilan;
    std::optional<Pag4> intravilan;
    std::vector<Pag2> buildings;
    bool isNew = false;
};

/// Tells the user which of thousands of households to put right: the one that `file` points at when
/// the work fails.
void onBehalfOf(const ImportedFile* const& file, const auto& work)
{
    try {
        work();
    } catch (const Error& error) {
        if (!file)
            throw;
        throw Error(QString("%1\nLocalitatea %2, ROL %3.")
                        .arg(error.message(), file->taxpayer.SATUL, file->taxpayer.ROL));
    }
}

void onBehalfOf(const ImportedFile& file, const auto& work)
{
    onBehalfOf(&file, work);
}

void convertEach(std::vector<ImportedFile>& files, Progress& progress, const QString& text,
                 const auto& convert)
{
    progress.start(text, std::ssize(files));
    for (ImportedFile& file : files) {
        onBehalfOf(file, [&] { convert(file); });
        progress.step();
    }
}

std::vector<ImportedFile> identify(Session& session, const RaBackup& backup)
{
    const std::vector<DefZone> zones = loadZones(session.db);
    std::vector<ImportedFile> files;
    files.reserve(backup.taxpayers().size());
    for (const Gospodar& taxpayer : backup.taxpayers())
        files.push_back(
            {backup.keys()[files.size()], taxpayer, zoneOfLocality(taxpayer.SATUL, zones, session.settings)});
    return files;
}

void addLand(std::vector<ImportedFile>& files, const std::vector<RaLand>& rows, Progress& progress)
{
    std::unordered_map<Id, const RaLand*> landOf;
    for (const RaLand& land : rows)
        landOf[land.IDID] = &land;
    convertEach(files, progress, "Import extravilan...", [&](ImportedFile& file) {
        if (const RaLand* land = landOf[file.IDID])
            file.extravilan = importedExtravilan(*land, file.zone.ZONA);
    });
    convertEach(files, progress, "Import intravilan...", [&](ImportedFile& file) {
        if (const RaLand* land = landOf[file.IDID])
            file.intravilan = importedIntravilan(*land, file.zone.ZONA);
    });
}

void addBuildings(std::vector<ImportedFile>& files, const std::vector<RaBuilding>& rows, Progress& progress)
{
    convertEach(files, progress, "Transfer Cladiri..", [&](ImportedFile& file) {
        for (const RaBuilding& building : std::ranges::equal_range(rows, file.IDID, {}, &RaBuilding::IDID))
            file.buildings.push_back(importedBuilding(building, file.zone));
    });
}

/// Gives each the key of the file that has its locality and roll number, or a new one.
void assignKeys(WriteTransaction& tx, std::vector<ImportedFile>& files)
{
    QHash<std::pair<QString, QString>, Id> known;
    tx.forEach<Gospodar>({"IDGOS", "SATUL", "ROL"}, [&](const Gospodar& file) {
        if (!known.contains({file.SATUL, file.ROL}))
            known.insert({file.SATUL, file.ROL}, file.IDGOS);
    });
    for (ImportedFile& file : files) {
        const auto found = known.constFind({file.taxpayer.SATUL, file.taxpayer.ROL});
        file.isNew = found == known.cend();
        file.taxpayer.IDGOS = file.isNew ? 0 : *found;
    }
    Id next = UrmatorulID(tx, "IDGOS", std::ranges::count(files, true, &ImportedFile::isNew));
    for (ImportedFile& file : files) {
        if (file.isNew)
            file.taxpayer.IDGOS = next++;
    }
}

/// Calls `edit(row, file)` for each row of the table that belongs to one of the files, in one pass, and
/// gives the keys of the files that had a row.
template <class Row, class Edit>
std::unordered_set<Id> editRowsOf(WriteTransaction& tx,
                                  const std::unordered_map<Id, const ImportedFile*>& files, Edit edit)
{
    std::unordered_set<Id> found;
    const ImportedFile* current = nullptr;
    onBehalfOf(current, [&] {
        tx.updateAll<Row>([&](Row& row) {
            const auto file = files.find(row.IDGOS);
            current = file == files.end() ? nullptr : file->second;
            if (current) {
                found.insert(row.IDGOS);
                edit(row, *current);
            }
        });
    });
    return found;
}

/// Exemptions, heirs and observations are ours alone, and stay.
void writeIdentities(WriteTransaction& tx, const std::vector<ImportedFile>& files)
{
    std::unordered_map<Id, const ImportedFile*> known;
    for (const ImportedFile& file : files) {
        if (!file.isNew)
            known.emplace(file.taxpayer.IDGOS, &file);
    }
    editRowsOf<Gospodar>(tx, known, [](Gospodar& stored, const ImportedFile& file) {
        for (const auto column : {&Gospodar::NUMEP, &Gospodar::CNP, &Gospodar::STRADA, &Gospodar::ADRESA,
                                  &Gospodar::TIP, &Gospodar::NOTAX})
            stored.*column = file.taxpayer.*column;
    });
    for (const ImportedFile& file : files) {
        if (file.isNew)
            onBehalfOf(file, [&] { tx.insert(file.taxpayer); });
    }
}

/// Over every row that the file has of the page, or as a new row.
template <class Page>
void writePages(WriteTransaction& tx, const std::vector<ImportedFile>& files,
                std::optional<Page> ImportedFile::*page)
{
    const auto pageOf = [&](const ImportedFile& file) {
        Page row = *(file.*page);
        row.IDGOS = file.taxpayer.IDGOS;
        return row;
    };
    std::unordered_map<Id, const ImportedFile*> bringing;
    for (const ImportedFile& file : files) {
        if (file.*page)
            bringing.emplace(file.taxpayer.IDGOS, &file);
    }
    const std::unordered_set<Id> present = editRowsOf<Page>(
        tx, bringing, [&](Page& stored, const ImportedFile& file) { stored = pageOf(file); });
    for (const ImportedFile& file : files) {
        if (file.*page && !present.contains(file.taxpayer.IDGOS))
            onBehalfOf(file, [&] { tx.insert(pageOf(file)); });
    }
}

/// Those entered by hand go too: the register is the record of what stands.
void replaceBuildings(WriteTransaction& tx, std::vector<ImportedFile>& files)
{
    std::unordered_set<Id> owners;
    std::int64_t count = 0;
    for (const ImportedFile& file : files) {
        owners.insert(file.taxpayer.IDGOS);
        count += std::ssize(file.buildings);
    }
    tx.removeIf<Pag2>({"IDGOS"}, [&](const Pag2& building) { return owners.contains(building.IDGOS); });

    Id next = UrmatorulID(tx, "IDCLAD", count);
    for (ImportedFile& file : files) {
        for (Pag2& building : file.buildings) {
            building.IDGOS = file.taxpayer.IDGOS;
            building.IDCLAD = building.IDMANUAL = next++;
        }
        onBehalfOf(file, [&] { tx.insert(file.buildings); });
    }
}

/// Gives a row of zeros to every file that lacks the page, imported or not.
template <class Page>
void completePage(WriteTransaction& tx, const std::vector<Id>& files)
{
    std::unordered_set<Id> present;
    tx.forEach<Page>({"IDGOS"}, [&](const Page& page) { present.insert(page.IDGOS); });
    std::vector<Page> missing;
    for (const Id IDGOS : files) {
        if (present.insert(IDGOS).second)
            missing.push_back({.IDGOS = IDGOS});
    }
    tx.insert(missing);
}

/// A file without buildings is left without a row of them: the agency must not be told of a building
/// of no area.
void completePages(WriteTransaction& tx)
{
    std::vector<Id> files;
    tx.forEach<Gospodar>({"IDGOS"}, [&](const Gospodar& file) { files.push_back(file.IDGOS); });
    std::ranges::sort(files);
    completePage<Pag1>(tx, files);
    completePage<Pag4>(tx, files);
    completePage<Pag7>(tx, files);
    completePage<Pag8>(tx, files);
}

} // namespace

void ImportaDateRA(Session& session, RaBackup& backup, RaImportChoice choice, Progress& progress)
{
    progress.start("Identificare ...", 0);
    std::vector<ImportedFile> files = identify(session, backup);
    if (choice.land)
        addLand(files, backup.land(), progress);
    if (choice.buildings)
        addBuildings(files, backup.buildings(), progress);

    // One text for all the writing: the progress window may not repaint while the folder is locked.
    progress.start("Completare Cap.1 - Cap.8 ...", 0);
    WriteTransaction tx(session.db);
    assignKeys(tx, files);
    writeIdentities(tx, files);
    writePages(tx, files, &ImportedFile::extravilan);
    writePages(tx, files, &ImportedFile::intravilan);
    if (choice.buildings)
        replaceBuildings(tx, files);
    completePages(tx);
    tx.commit();
}

} // namespace zumiro
