#pragma once

#include "platform/xls/content.h"

namespace zumiro::xls {

/// Fills an empty content from the bytes of a file.
void readWorkbook(BookContent& book, const QByteArray& file);
/// Reads the rest of the substream that the reader has begun.
void readSheet(BookContent& book, SheetContent& sheet, RecordReader& reader);

} // namespace zumiro::xls
