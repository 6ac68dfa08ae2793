#pragma once

#include "core/store/database.h"
#include "register/rules/agriculture/register_rows.h"

// The agricultural register's tables, to be read through a Database of Owner::OtherProgram. Only the
// names of the columns matter: their types and widths are the files' own.

namespace zumiro {

const dbase::RowLayout& layoutOf(const RaHousehold*);
const dbase::RowLayout& layoutOf(const RaVolume*);
const dbase::RowLayout& layoutOf(const RaLand*);
const dbase::RowLayout& layoutOf(const RaBuilding*);

/// The register keeps five years; this gives the rows of the fiscal year.
std::vector<RaLand> loadYearsLand(Transaction& registerTx);

} // namespace zumiro
