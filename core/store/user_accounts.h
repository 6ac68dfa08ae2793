#pragma once

#include "core/rules/user.h"
#include "core/store/database.h"
#include "platform/base/error.h"

namespace zumiro {

/// A user as the administrator sees one: the record of the users file, without its password, and the
/// receipt book kept in Zumiro.set.
struct UserAccount {
    QString NUME;
    Grad GRAD = Grad::Necunoscut;
    QString LEGIT;
    QString SERIA;
    /// The number of the next receipt.
    QString NR;
};

/// Another user keeps receipts in the series. Two in one series would hand out each other's numbers.
struct SeriesTaken : Error {
    using Error::Error;
};

/// All but the user of this name, ordered by name.
std::vector<UserAccount> loadOtherAccounts(Database& db, const QString& except);

/// The new user has no password, and starts at receipt number 1 unless another was given. False, and
/// nothing is stored, when the name is taken. Throws SeriesTaken.
bool addAccount(Database& db, const UserAccount& account);

/// An empty NR leaves the receipt number alone: the user may have issued receipts since it was read.
/// Throws SeriesTaken.
void changeAccount(Database& db, const UserAccount& account, bool clearPassword);

/// The user's numbers stay in Zumiro.set.
void deleteAccount(Database& db, const QString& name);

} // namespace zumiro
