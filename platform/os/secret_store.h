#pragma once

#include <QString>

namespace zumiro::os {

/// Keeps a secret so that only the same user of the same computer can read it back.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// One line of text that stands for the secret in a settings file; empty when the system has no
    /// place for secrets. A secret protected earlier under the same name may be replaced.
    virtual QString protect(const QString& name, const QString& secret) = 0;
    /// Empty when the secret is gone or is somebody else's.
    virtual QString reveal(const QString& token) = 0;
    virtual void forget(const QString& token) = 0;
};

SecretStore& secretStore();

/// For tests; null restores the system's.
void setSecretStore(SecretStore* store);

/// Each system has its own.
SecretStore& systemSecretStore();

} // namespace zumiro::os
