/*
 * Turns a password into a marker followed by Base64 of its salt and PBKDF2 digest, and checks a
 * typed one by doing the same again with the stored salt. The salt must therefore stay in front of
 * the digest.
 */
#include "core/rules/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace zumiro {

namespace {

// Passwords are typed in capitals, so none in the clear can begin like this.
const QString marker = QStringLiteral("p$");
// Two characters of the marker and 30 of Base64 without padding.
constexpr int storedLength = 32;
// Together 22 bytes, which are 30 characters of Base64.
constexpr int saltBytes = 6;
constexpr int digestBytes = 16;
// The count is not stored with the digest: after a change here, passwords stored earlier no longer
// match.
constexpr int iterations = 50'000;

QString digestOf(const QString& password, const QByteArray& salt)
{
    const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, digestBytes);
    return marker + (salt + digest).toBase64(QByteArray::OmitTrailingEquals);
}

} // namespace

QString protectPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(saltBytes, 0);
    std::ranges::generate(salt, [] { return char(QRandomGenerator::system()->generate()); });
    return digestOf(password, salt);
}

bool isProtectedPassword(const QString& stored)
{
    return stored.isEmpty() || (stored.size() == storedLength && stored.startsWith(marker));
}

bool passwordMatches(const QString& typed, const QString& stored)
{
    // An empty password is stored as empty text, so empty matches only empty.
    if (typed.isEmpty() || stored.isEmpty())
        return typed.isEmpty() && stored.isEmpty();
    // Text without the marker can't match, since digestOf begins its result with it.
    const QByteArray salt = QByteArray::fromBase64(stored.mid(marker.size()).toLatin1()).left(saltBytes);
    return digestOf(typed, salt) == stored;
}

} // namespace zumiro
