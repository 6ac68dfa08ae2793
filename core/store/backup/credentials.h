#pragma once

#include "core/store/folders.h"

#include <optional>

namespace zumiro {

/// The town hall's account with the backup service.
struct Credentials {
    QString email;
    QString password;
};

/// Nothing unless the user asked for them to be remembered; empty texts where the system could not.
std::optional<Credentials> rememberedCredentials(const Folders& folders);

/// Keeps them for this user of this computer alone; given nothing, erases those kept.
void rememberCredentials(const Folders& folders, const std::optional<Credentials>& credentials);

} // namespace zumiro
