#pragma once

#include "core/rules/progress.h"
#include "platform/dbase/database.h"
#include "register/rules/search_list.h"

namespace zumiro {

/// Every taxpayer file with its arrears. Arrears that belong to no file get an entry without texts.
SearchList loadSearchList(dbase::Database& db, Progress& progress);

} // namespace zumiro
