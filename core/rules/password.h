#pragma once

#include <QString>

// What the field PAROLA holds: nothing for a user without a password, otherwise a salted PBKDF2 digest
// that fills its 32 characters.

namespace zumiro {

/// With a fresh salt each time.
QString protectPassword(const QString& password);

/// False for a password in the clear, as the users file of an earlier edition holds them.
bool isProtectedPassword(const QString& stored);

bool passwordMatches(const QString& typed, const QString& stored);

} // namespace zumiro
