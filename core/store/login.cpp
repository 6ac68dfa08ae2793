/*
 * Checks names and passwords against the users file and stores new ones there. Both the login and
 * the password change start from protectedUsers, which turns passwords in the clear into digests
 * before anything is compared. The comparison works on a copy read earlier, so a later write reads
 * the file again under its own lock before it relies on what was found.
 */
#include "core/store/login.h"

#include "core/rules/password.h"
#include "core/store/settings_file.h"
#include "core/store/users_file.h"
#include "platform/base/error.h"

// A digest is slow on purpose, so those of an ordinary login are computed while the folder is unlocked.

namespace zumiro {

namespace {

std::vector<TUtilizator> readUsers(Database& db)
{
    ReadTransaction tx(db);
    return loadUsers(tx);
}

std::vector<TUtilizator> protectedUsers(Database& db)
{
    std::vector<TUtilizator> users = readUsers(db);
    // When every password is a digest already, no write lock is taken.
    if (std::ranges::all_of(users, isProtectedPassword, &TUtilizator::PAROLA))
        return users;

    WriteTransaction tx(db);
    protectPasswords(tx);
    users = loadUsers(tx);
    tx.commit();
    return users;
}

auto hasCredentials(const QString& name, const QString& password)
{
    // The name, which must match in letter case too, is tested first, so a digest is worked out
    // only for records that bear it.
    return
        [=](const TUtilizator& user) { return user.NUME == name && passwordMatches(password, user.PAROLA); };
}

} // namespace

std::optional<QString> createUsersFileIfMissing(Session& session)
{
    if (ReadTransaction(session.db).exists(usersFileName))
        return {};
    // As the login field would take it.
    const QString password =
        readLocalSetting(session.folders, "CONST", initialPasswordKey).toUpper().left(32);
    if (password.isEmpty()) {
        throw Error(
            QString(
                "Lipseste parola initiala a administratorului!\nCompletati cheia %1 din sectiunea CONST a fisierului Local.set de langa program.")
                .arg(initialPasswordKey));
    }
    const TUtilizator admin{.NUME = "ADMIN", .PAROLA = protectPassword(password), .GRAD = Grad::Admin};

    WriteTransaction tx(session.db);
    // Asked again under the write lock, because another computer may have made the file since the
    // first look.
    if (tx.exists(usersFileName))
        return {};
    saveUsers(tx, {admin});
    tx.commit();
    return password;
}

std::optional<TUtilizator> VerificaUtilizator(Database& db, const QString& name, const QString& password)
{
    const std::vector<TUtilizator> users = protectedUsers(db);
    // Searching from the end finds the last match. When its level is Necunoscut the login fails,
    // even if an earlier record matches as well.
    const auto user = std::find_if(users.rbegin(), users.rend(), hasCredentials(name, password));
    if (user == users.rend() || user->GRAD == Grad::Necunoscut)
        return {};
    return *user;
}

bool ScrieUtilizator(Session& session, const QString& oldPassword, const QString& newPassword,
                     const QString& LEGIT)
{
    createUsersFileIfMissing(session);
    TUtilizator& current = session.UtilizatorCurent;
    const std::vector<TUtilizator> known = protectedUsers(session.db);
    const auto old = std::ranges::find_if(known, hasCredentials(current.NUME, oldPassword));
    if (old == known.end())
        return false;
    const QString digest = protectPassword(newPassword);

    WriteTransaction tx(session.db);
    std::vector<TUtilizator> users = loadUsers(tx);
    // The name and the stored digest found above must both still be there. If another computer
    // changed that password meanwhile, the result is false and nothing is stored.
    const auto record = std::ranges::find_if(
        users, [&](const TUtilizator& user) { return user.NUME == old->NUME && user.PAROLA == old->PAROLA; });
    if (record == users.end())
        return false;
    // The level stays as stored: the administrator may have changed it since this login.
    record->PAROLA = digest;
    record->LEGIT = LEGIT;
    saveUsers(tx, users);
    tx.commit();

    // Set after the commit, so a failed write leaves the session as it was.
    current.PAROLA = digest;
    current.LEGIT = LEGIT;
    return true;
}

} // namespace zumiro
