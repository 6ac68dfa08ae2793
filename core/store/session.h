#pragma once

#include "core/rules/settings.h"
#include "core/rules/user.h"
#include "core/store/folders.h"
#include "platform/dbase/database.h"
#include "platform/dbase/work_folder.h"

#include <memory>

namespace zumiro {

/// What one run of the program works with.
struct Session {
    explicit Session(Folders where) : folders(std::move(where)), db(folders.CaleDate) {}

    Folders folders;
    dbase::Database db;
    /// As loaded at the start, or when the administration window was last closed.
    Settings settings;
    TUtilizator UtilizatorCurent;
    /// Held while this run works on the data folder, so that a restore elsewhere can tell it.
    std::unique_ptr<dbase::WorkFolder> dataInUse;
};

} // namespace zumiro
