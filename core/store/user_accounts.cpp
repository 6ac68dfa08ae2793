/*
 * Joins the two halves of an account: the record in the users file and the receipt book in the
 * Zumiro.set section named after the user. Each change handles both in one transaction and commits
 * last, so an exception from either half stores nothing. The check that a series is free runs in
 * that same transaction.
 */
#include "core/store/user_accounts.h"

#include "core/store/settings_file.h"
#include "core/store/users_file.h"
#include "platform/base/error.h"

namespace zumiro {
namespace {

void writeReceiptBook(WriteTransaction& tx, const UserAccount& account)
{
    // Any number of users may be without a series, so an empty one is not compared.
    if (!account.SERIA.isEmpty()) {
        for (const TUtilizator& other : loadUsers(tx)) {
            if (other.NUME != account.NUME && CitesteSet(tx, other.NUME, "SERIA").trimmed() == account.SERIA)
                throw SeriesTaken("Seria " + account.SERIA + " este a utilizatorului " + other.NUME + "!");
        }
    }
    ScrieSet(tx, account.NUME, "SERIA", account.SERIA);
    if (!account.NR.isEmpty())
        ScrieSet(tx, account.NUME, "CHIT", account.NR);
}

} // namespace

std::vector<UserAccount> loadOtherAccounts(Database& db, const QString& except)
{
    ReadTransaction tx(db);
    std::vector<UserAccount> accounts;
    for (const TUtilizator& user : loadUsers(tx)) {
        // A missing number is shown as 1, the value CitesteContor gives for a missing counter.
        const QString next = CitesteSet(tx, user.NUME, "CHIT");
        if (user.NUME != except)
            accounts.push_back({user.NUME, user.GRAD, user.LEGIT, CitesteSet(tx, user.NUME, "SERIA"),
                                next.isEmpty() ? "1" : next});
    }
    std::ranges::stable_sort(accounts, {}, &UserAccount::NUME);
    return accounts;
}

bool addAccount(Database& db, const UserAccount& account)
{
    WriteTransaction tx(db);
    if (!addUser(tx, {.NUME = account.NUME, .GRAD = account.GRAD, .LEGIT = account.LEGIT}))
        return false;
    UserAccount stored = account;
    // An empty or non-numeric text converts to 0 and becomes 1 as well. Were it left empty,
    // writeReceiptBook would skip it, and a new user with the name of a deleted one would continue
    // the old numbers.
    if (stored.NR.toLongLong() < 1)
        stored.NR = "1";
    writeReceiptBook(tx, stored);
    tx.commit();
    return true;
}

void changeAccount(Database& db, const UserAccount& account, bool clearPassword)
{
    WriteTransaction tx(db);
    // The name only finds the record, so an account cannot be renamed here.
    const bool found = changeUser(tx, account.NUME, [&](TUtilizator& user) {
        user.GRAD = account.GRAD;
        user.LEGIT = account.LEGIT;
        if (clearPassword)
            user.PAROLA.clear();
    });
    if (!found)
        throw Error("Utilizatorul a fost sters intre timp!");
    writeReceiptBook(tx, account);
    tx.commit();
}

void deleteAccount(Database& db, const QString& name)
{
    WriteTransaction tx(db);
    // This also fails for the first user in the file, whom deleteUser does not look at.
    if (!deleteUser(tx, name))
        throw Error("Acest utilizator nu poate fi sters!");
    tx.commit();
}

} // namespace zumiro
