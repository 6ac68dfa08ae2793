/*
 * Gives out the replacement while one is set, otherwise the system's store; the replacement is not
 * owned here.
 */
#include "platform/os/secret_store.h"

namespace zumiro::os {
namespace {

SecretStore* replacement = nullptr;

} // namespace

SecretStore& secretStore()
{
    return replacement ? *replacement : systemSecretStore();
}

void setSecretStore(SecretStore* store)
{
    replacement = store;
}

} // namespace zumiro::os
