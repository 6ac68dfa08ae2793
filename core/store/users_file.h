#pragma once

#include "core/rules/user.h"
#include "core/store/database.h"

// s.mpg of the data folder: records of 100 bytes, the first being the built-in ADMIN.

namespace zumiro {

inline const QString usersFileName = QStringLiteral("s.mpg");

/// Empty when the file is missing. A damaged file throws an Error that names it.
std::vector<TUtilizator> loadUsers(Transaction& tx);
/// The records of a users file's bytes; throws Error, as loadUsers, unless they are one.
std::vector<TUtilizator> parseUsers(const QByteArray& file);
void saveUsers(WriteTransaction& tx, const std::vector<TUtilizator>& users);
/// Replaces the passwords that an earlier edition kept in the clear by their digests.
void protectPasswords(WriteTransaction& tx);

/// False when the name is taken.
bool addUser(WriteTransaction& tx, const TUtilizator& user);
/// Edits the first record with this name; false when there is none.
bool changeUser(WriteTransaction& tx, const QString& name, const std::function<void(TUtilizator&)>& edit);
/// The last record takes the place of the deleted one. The first record is never deleted.
bool deleteUser(WriteTransaction& tx, const QString& name);

} // namespace zumiro
