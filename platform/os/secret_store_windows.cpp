#include "platform/os/secret_store.h"
#include "platform/os/win32.h"

#include <wincrypt.h>

namespace zumiro::os {
namespace {

DATA_BLOB blobOf(QByteArray& bytes)
{
    return {.cbData = DWORD(bytes.size()), .pbData = reinterpret_cast<BYTE*>(bytes.data())};
}

/// Copies and frees what DPAPI allocated.
QByteArray take(const DATA_BLOB& blob)
{
    const QByteArray bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

/// The token is the secret itself, encrypted with the key of the Windows account.
class DataProtection : public SecretStore {
public:
    QString protect(const QString& name, const QString& secret) override
    {
        QByteArray plain = secret.toUtf8();
        DATA_BLOB in = blobOf(plain);
        DATA_BLOB out = {};
        if (!CryptProtectData(&in, wide(name), nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
            return {};
        return QString::fromLatin1(take(out).toBase64());
    }

    QString reveal(const QString& token) override
    {
        QByteArray encrypted = QByteArray::fromBase64(token.toLatin1());
        DATA_BLOB in = blobOf(encrypted);
        DATA_BLOB out = {};
        if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
            return {};
        return QString::fromUtf8(take(out));
    }

    /// Nothing is kept but the token.
    void forget(const QString&) override {}
};

} // namespace

SecretStore& systemSecretStore()
{
    static DataProtection store;
    return store;
}

} // namespace zumiro::os
