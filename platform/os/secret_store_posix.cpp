/*
 * Keeps secrets in the desktop's keyring through libsecret, with calls that block until the
 * keyring service answers. The name given to protect() is both the lookup attribute and the token,
 * so reveal() and forget() find the entry by it.
 */
#include "platform/os/secret_store.h"

#undef signals // Qt's keyword is a member's name in GLib
#include <libsecret/secret.h>

namespace zumiro::os {
namespace {

const SecretSchema schema = {
    "ro.corvanta.Zumiro", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// The desktop's keyring holds the secret, and the token is only its name there.
class Keyring : public SecretStore {
public:
    QString protect(const QString& name, const QString& secret) override
    {
        // An entry with the same name is replaced. The name is also the label that the keyring
        // shows, and the last nullptr ends the list of attributes.
        const bool stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT,
                                                       qUtf8Printable(name), qUtf8Printable(secret), nullptr,
                                                       nullptr, "name", qUtf8Printable(name), nullptr);
        return stored ? name : QString();
    }

    QString reveal(const QString& token) override
    {
        gchar* found =
            secret_password_lookup_sync(&schema, nullptr, nullptr, "name", qUtf8Printable(token), nullptr);
        // A failed lookup gives null, which becomes an empty string here and is accepted by
        // secret_password_free.
        const QString secret = QString::fromUtf8(found);
        secret_password_free(found);
        return secret;
    }

    void forget(const QString& token) override
    {
        secret_password_clear_sync(&schema, nullptr, nullptr, "name", qUtf8Printable(token), nullptr);
    }
};

} // namespace

SecretStore& systemSecretStore()
{
    static Keyring keyring;
    return keyring;
}

} // namespace zumiro::os
