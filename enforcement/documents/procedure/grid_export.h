#pragma once

#include "platform/base/value.h"

#include <span>
#include <vector>

namespace zumiro {

/// What a grid shows: the titles of its columns, then its rows.
using ExportedGrid = std::vector<std::vector<Value>>;

struct GridFormat {
    const char* name;
    const char* extension;
    QByteArray (*write)(const ExportedGrid&);
};

/// The files that a grid can become.
std::span<const GridFormat> gridFormats();

/// As spreadsheet programs paste it.
QString tabSeparated(const ExportedGrid& grid);

} // namespace zumiro
