#pragma once

#include "core/store/session.h"

#include <optional>

namespace zumiro {

/// The key of section CONST in Local.set that holds ADMIN's password in a new users file.
inline const QString initialPasswordKey = QStringLiteral("PAROLAINITIALA");

/// When the users file is missing, makes it with the user ADMIN and gives that user's password.
std::optional<QString> createUsersFileIfMissing(Session& session);

/// The user with this name and password; of several, the last. Passwords found in the clear are
/// replaced by their digests first.
std::optional<TUtilizator> VerificaUtilizator(dbase::Database& db, const QString& name,
                                              const QString& password);

/// Gives the current user, whose password must still be `oldPassword`, a new password and identity
/// card, in the file and in the session. False when the file no longer has that user.
bool ScrieUtilizator(Session& session, const QString& oldPassword, const QString& newPassword,
                     const QString& LEGIT);

} // namespace zumiro
