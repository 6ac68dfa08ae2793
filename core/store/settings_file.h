#pragma once

#include "core/store/database.h"
#include "core/store/folders.h"

// Zumiro.set of the data folder: switches, id counters and document numbers, shared by all computers.

namespace zumiro {

inline const QString settingsFileName = QStringLiteral("Zumiro.set");
/// The section of the record ids and of the office's own switches; each user has a section too.
inline const QString serverSection = QStringLiteral("SERVER");

/// Empty when the key is missing.
QString CitesteSet(Transaction& tx, const QString& section, const QString& key);
void ScrieSet(WriteTransaction& tx, const QString& section, const QString& key, const QString& value);

/// The number that the counter would give next; 1 when it is missing.
std::int64_t CitesteContor(Transaction& tx, const QString& section, const QString& key);
void ScrieContor(WriteTransaction& tx, const QString& section, const QString& key, std::int64_t next);

/// Draws `count` consecutive numbers and gives the first. They are used up only if the transaction
/// commits, so it must be the one that writes their rows.
std::int64_t UrmatorulID(WriteTransaction& tx, const QString& section, const QString& key,
                         std::int64_t count = 1);
/// The same for a record id: UrmatorulID(tx, "IDGOS").
Id UrmatorulID(WriteTransaction& tx, const QString& key, std::int64_t count = 1);

// Each in a transaction of its own.
QString CitesteSet(Database& db, const QString& section, const QString& key);
void ScrieSet(Database& db, const QString& section, const QString& key, const QString& value);
std::int64_t CitesteContor(Database& db, const QString& section, const QString& key);

/// Writes into the Zumiro.set of this computer's own data folder, even when another is in use.
void ScrieSetLocal(const Folders& folders, const QString& section, const QString& key, const QString& value);

/// Local.set, beside the program, holds what belongs to this installation alone.
QString readLocalSetting(const Folders& folders, const QString& section, const QString& key);
void writeLocalSetting(const Folders& folders, const QString& section, const QString& key,
                       const QString& value);

} // namespace zumiro
