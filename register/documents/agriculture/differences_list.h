#pragma once

#include "core/store/folders.h"
#include "register/rules/agriculture/land_differences.h"

namespace zumiro {

/// A workbook in "Temp"; gives its path.
QString writeLandDifferences(const Folders& folders, const std::vector<LandDifference>& differences,
                             QDate today);

} // namespace zumiro
