/*
 * Reads and writes settings in two places with different guarantees. Zumiro.set is reached through
 * a transaction, so a change to it stands or falls with the table rows written beside it; the
 * overloads that take a Database wrap the same calls in a transaction of their own. Local.set is
 * an ordinary file that is loaded and written back directly.
 */
#include "core/store/settings_file.h"

#include "platform/base/error.h"

namespace zumiro {
namespace {

QString localSettingsPath(const Folders& folders)
{
    return folders.CaleProgram + "/Local.set";
}

IniFile loadLocalSettings(const Folders& folders)
{
    const QString path = localSettingsPath(folders);
    // Without the file the settings start out empty, so the first write creates it.
    return os::exists(path) ? IniFile(path, os::readFile(path)) : IniFile();
}

} // namespace

QString CitesteSet(Transaction& tx, const QString& section, const QString& key)
{
    return tx.ini(settingsFileName).value(section, key);
}

void ScrieSet(WriteTransaction& tx, const QString& section, const QString& key, const QString& value)
{
    tx.editIni(settingsFileName).setValue(section, key, value);
}

std::int64_t CitesteContor(Transaction& tx, const QString& section, const QString& key)
{
    const QString text = CitesteSet(tx, section, key);
    // Only an empty text starts the count at 1. A damaged counter throws instead, since starting
    // again from 1 would give out numbers already used.
    const auto next = text.isEmpty() ? 1 : Fixed::parse(text);
    if (!next || *next != next->truncated())
        throw Error(
            QString("Contorul %1 din %2 nu este un numar intreg: %3!").arg(key, settingsFileName, text));
    return next->whole();
}

void ScrieContor(WriteTransaction& tx, const QString& section, const QString& key, std::int64_t next)
{
    ScrieSet(tx, section, key, QString::number(next));
}

std::int64_t UrmatorulID(WriteTransaction& tx, const QString& section, const QString& key, std::int64_t count)
{
    // With the counter at 7 and a count of 3, the caller gets 7, 8 and 9, and 10 is stored for the
    // next draw.
    const std::int64_t first = CitesteContor(tx, section, key);
    ScrieContor(tx, section, key, first + count);
    return first;
}

Id UrmatorulID(WriteTransaction& tx, const QString& key, std::int64_t count)
{
    return UrmatorulID(tx, serverSection, key, count);
}

QString CitesteSet(Database& db, const QString& section, const QString& key)
{
    ReadTransaction tx(db);
    return CitesteSet(tx, section, key);
}

void ScrieSet(Database& db, const QString& section, const QString& key, const QString& value)
{
    WriteTransaction tx(db);
    ScrieSet(tx, section, key, value);
    tx.commit();
}

std::int64_t CitesteContor(Database& db, const QString& section, const QString& key)
{
    // Nothing is reserved here: once this transaction ends, another one may draw the same number.
    ReadTransaction tx(db);
    return CitesteContor(tx, section, key);
}

void ScrieSetLocal(const Folders& folders, const QString& section, const QString& key, const QString& value)
{
    Database local(folders.CaleLocala);
    ScrieSet(local, section, key, value);
}

QString readLocalSetting(const Folders& folders, const QString& section, const QString& key)
{
    return loadLocalSettings(folders).value(section, key);
}

void writeLocalSetting(const Folders& folders, const QString& section, const QString& key,
                       const QString& value)
{
    // The whole file is written back, so the other keys must be loaded first to survive.
    IniFile settings = loadLocalSettings(folders);
    settings.setValue(section, key, value);
    os::writeFile(localSettingsPath(folders), settings.bytes());
}

} // namespace zumiro
