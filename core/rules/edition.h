#pragma once

#include "platform/base/fixed.h"

#include <QString>

// What changes from one year's program to the next.

namespace zumiro {

inline constexpr int AnFiscal = 2027;
inline constexpr Fixed VersiuneProgram = 1.0001_fx;

/// Each edition has its own registry key, so that the years live side by side on one computer.
inline constexpr int IdEditie = 110;
inline constexpr int previousEdition = 106;

/// "Zumiro 2027"
inline QString programTitle()
{
    return QString("Zumiro %1").arg(AnFiscal);
}

/// "Zumiro 2027 ver.1.0001"
inline QString programTitleAndVersion()
{
    return programTitle() + " ver." + VersiuneProgram.toString(4);
}

} // namespace zumiro
