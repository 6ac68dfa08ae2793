/*
 * Keeps the users as fixed records of 100 bytes in one file of the data folder. Each change loads
 * the whole list, edits it in memory and writes it all back within the caller's transaction, which
 * the caller must commit. The order of the records matters, because the first user cannot be
 * deleted.
 */
#include "core/store/users_file.h"

#include "core/rules/password.h"
#include "platform/base/code_page.h"
#include "platform/base/error.h"

namespace zumiro {

namespace {

constexpr int recordBytes = 100;
/// A text is its length in one byte, followed by this many bytes.
constexpr int textBytes = 32;
// Each text takes 33 bytes with its length: name 0 to 32, password 33 to 65, level at 66, card 67
// to 99. saveUsers must join the fields in this same order.
constexpr int nameAt = 0;
constexpr int passwordAt = 33;
constexpr int levelAt = 66;
constexpr int cardAt = 67;

void requireSound(bool sound)
{
    if (!sound)
        throw Error(QString("Fisierul utilizatorilor %1 este deteriorat!").arg(usersFileName));
}

QString textAt(const QByteArray& record, int offset)
{
    // Without the cast, a length byte of 200 could read as -56 where char is signed, and pass the
    // check.
    const int length = std::uint8_t(record[offset]);
    requireSound(length <= textBytes);
    return CodePage::windows1250().decode(record.mid(offset + 1, length));
}

QByteArray textField(const QString& text)
{
    // The cut is made after encoding, where each character is one byte, so it splits none. "Ana"
    // becomes the byte 3, its three letters and 29 zeros.
    const QByteArray bytes = CodePage::windows1250().encode(text).left(textBytes);
    return char(bytes.size()) + bytes.leftJustified(textBytes, '\0');
}

} // namespace

std::vector<TUtilizator> parseUsers(const QByteArray& file)
{
    // An empty file counts as damaged, while loadUsers takes an absent one to mean that there are
    // no users.
    requireSound(!file.isEmpty() && file.size() % recordBytes == 0);

    std::vector<TUtilizator> users;
    for (qsizetype at = 0; at < file.size(); at += recordBytes) {
        const QByteArray record = file.mid(at, recordBytes);
        const auto level = Grad(record[levelAt]);
        requireSound(level <= Grad::Necunoscut);
        users.push_back({textAt(record, nameAt), textAt(record, passwordAt), level, textAt(record, cardAt)});
    }
    return users;
}

std::vector<TUtilizator> loadUsers(Transaction& tx)
{
    const std::optional<QByteArray> file = tx.readFile(usersFileName);
    return file ? parseUsers(*file) : std::vector<TUtilizator>();
}

void saveUsers(WriteTransaction& tx, const std::vector<TUtilizator>& users)
{
    QByteArray file;
    for (const TUtilizator& user : users)
        file += textField(user.NUME) + textField(user.PAROLA) + char(user.GRAD) + textField(user.LEGIT);
    tx.writeFile(usersFileName, file);
}

void protectPasswords(WriteTransaction& tx)
{
    std::vector<TUtilizator> users = loadUsers(tx);
    for (TUtilizator& user : users) {
        // Protecting a password twice would change it again, so those already done are skipped and
        // this can run repeatedly.
        if (!isProtectedPassword(user.PAROLA))
            user.PAROLA = protectPassword(user.PAROLA);
    }
    // Saving an empty list would write an empty file, which parseUsers refuses.
    if (!users.empty())
        saveUsers(tx, users);
}

bool addUser(WriteTransaction& tx, const TUtilizator& user)
{
    std::vector<TUtilizator> users = loadUsers(tx);
    if (std::ranges::count(users, user.NUME, &TUtilizator::NUME) > 0)
        return false;
    users.push_back(user);
    saveUsers(tx, users);
    return true;
}

bool changeUser(WriteTransaction& tx, const QString& name, const std::function<void(TUtilizator&)>& edit)
{
    std::vector<TUtilizator> users = loadUsers(tx);
    const auto user = std::ranges::find(users, name, &TUtilizator::NUME);
    if (user == users.end())
        return false;
    edit(*user);
    saveUsers(tx, users);
    return true;
}

bool deleteUser(WriteTransaction& tx, const QString& name)
{
    std::vector<TUtilizator> users = loadUsers(tx);
    if (users.empty())
        return false;
    // The search starts at the second user, so the list never becomes empty. The check above is
    // needed because begin() + 1 is invalid in an empty vector.
    const auto user = std::ranges::find(users.begin() + 1, users.end(), name, &TUtilizator::NUME);
    if (user == users.end())
        return false;
    *user = users.back();
    // The last user has filled the gap, so the order changes: deleting B from A, B, C, D leaves A,
    // D, C.
    users.pop_back();
    saveUsers(tx, users);
    return true;
}

} // namespace zumiro
