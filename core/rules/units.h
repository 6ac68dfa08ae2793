#pragma once

#include "platform/base/fraction.h"

#include <cstdint>

namespace zumiro {

using Lei = Fixed;

/// The key of a row, drawn from a counter.
using Id = std::int64_t;

/// To whole lei, an exact half away from zero.
inline Lei Rotunjeste(const Fraction& amount)
{
    return amount.rounded();
}

} // namespace zumiro
