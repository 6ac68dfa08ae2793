#pragma once

#include "core/rules/user.h"
#include "core/store/database.h"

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

/// All but the user of this name, ordered by name.
std::vector<UserAccount> loadOtherAccounts(Database& db, const QString& except);

/// The new user has no password. False, and nothing is stored, when the name is taken.
bool addAccount(Database& db, const UserAccount& account);

/// An empty NR leaves the receipt number alone: the user may have issued receipts since it was read.
void changeAccount(Database& db, const UserAccount& account, bool clearPassword);

/// The user's numbers stay in Zumiro.set.
void deleteAccount(Database& db, const QString& name);

} // namespace zumiro
