#pragma once

#include "platform/xls/content.h"

namespace zumiro::xls {

/// Brings every formula's result up to date. One that uses more than Formula::parse knows keeps the
/// result that it had, and is left to the program that opens the file.
void calculate(BookContent& book);
/// The same for one formula and those on which it depends.
void calculate(BookContent& book, SheetContent& sheet, Formula& formula);

} // namespace zumiro::xls
