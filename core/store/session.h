#pragma once

#include "core/rules/settings.h"
#include "core/rules/user.h"
#include "core/store/folders.h"
#include "platform/dbase/database.h"

namespace zumiro {

/// What one run of the program works with.
struct Session {
    explicit Session(Folders where) : folders(std::move(where)), db(folders.CaleDate) {}

    Folders folders;
    dbase::Database db;
    /// As loaded at the start, or when the administration window was last closed.
    Settings settings;
    TUtilizator UtilizatorCurent;
};

} // namespace zumiro
