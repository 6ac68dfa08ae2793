#pragma once

#include "core/rules/progress.h"
#include "platform/base/error.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

// The format of our "*.zmr" archives and of the agricultural register's "*.vkp", with numbers of
// 32 bits, little-endian:
//   the number of files
//   for each file: the length of its name, the name, its size, its content as one zlib stream

namespace zumiro {

/// The names of the files directly in the folder that are not empty, as the system lists them.
QStringList ListeazaFisiere(const QString& folder);

/// Archives those files. A failure throws Error and leaves an earlier archive of that name as it was.
void ScrieArhiva(const QString& folder, const QString& archivePath, Progress& progress);

/// An entry of an archive: the last of its name.
struct ArchiveEntry {
    QString name;
    std::int64_t size = 0;
};
/// Sees an archive's entries before any is written, and throws Error to refuse them.
using ArchiveCheck = std::function<void(const std::vector<ArchiveEntry>&)>;

/// The largest file that an entry can hold, as its size has 32 bits with a sign.
constexpr std::int64_t largestArchivedFile = std::numeric_limits<qint32>::max();

/// Writes every file of the archive into the folder, which must exist, and nothing outside it.
/// The archive is first read through, which writes nothing; it is refused, by an Error, unless it is
/// whole, its names fit a disk, the check accepts its entries and the folder's disk has room for
/// them. Only then are they written; should that fail or the user stop, what was written until then
/// stays. When `durable`, the files are on the disk before it returns.
void DesfaArhiva(const QString& archivePath, const QString& folder, Progress& progress,
                 const QString& progressText = "Desfac baza de date...", bool durable = false,
                 const ArchiveCheck& check = {});

/// What is said of an archive whose bytes are not what the program writes.
Error damagedArchive(const QString& archivePath);

/// What is left of a file name that came from outside once any drive and folders are dropped.
/// Empty when that cannot name an ordinary file.
QString bareFileName(const QString& name);

} // namespace zumiro
