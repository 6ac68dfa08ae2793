#include "core/store/backup/credentials.h"

#include "core/store/settings_file.h"
#include "platform/os/secret_store.h"

namespace zumiro {
namespace {

QString reveal(const Folders& folders, const QString& key)
{
    const QString token = readLocalSetting(folders, "CONST", key);
    return token.isEmpty() ? QString() : os::secretStore().reveal(token);
}

void keep(const Folders& folders, const QString& key, const QString& secret)
{
    if (const QString earlier = readLocalSetting(folders, "CONST", key); !earlier.isEmpty())
        os::secretStore().forget(earlier);
    // Each year's program has its own folder, and may have its own account.
    const QString name = QString("Zumiro %1 %2").arg(key, folders.CaleProgram);
    writeLocalSetting(folders, "CONST", key,
                      secret.isEmpty() ? QString() : os::secretStore().protect(name, secret));
}

} // namespace

std::optional<Credentials> rememberedCredentials(const Folders& folders)
{
    // The secrets are this computer's, so the choice is too, even when the data folder is shared.
    Database local(folders.CaleLocala);
    if (CitesteSet(local, "CONST", "MEMOPASS") != "DA")
        return std::nullopt;
    return Credentials{reveal(folders, "EM"), reveal(folders, "PS")};
}

void rememberCredentials(const Folders& folders, const std::optional<Credentials>& credentials)
{
    const Credentials kept = credentials.value_or(Credentials());
    keep(folders, "EM", kept.email);
    keep(folders, "PS", kept.password);
    ScrieSetLocal(folders, "CONST", "MEMOPASS", credentials ? "DA" : "NU");
}

} // namespace zumiro
