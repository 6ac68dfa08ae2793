#pragma once

#include "platform/xls/content.h"

namespace zumiro::xls {

/// Moves what a sheet of a file cannot hold into further sheets, under the same headings.
/// A formula parted from cells that it uses gives way to its result, so calculate first.
void continueLongSheets(BookContent& book);

} // namespace zumiro::xls
