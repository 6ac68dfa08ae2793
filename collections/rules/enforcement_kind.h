#pragma once

namespace zumiro {

/// The two documents that are numbered and registered in the same way.
enum class EnforcementKind { Summons = 0, PaymentNote = 1 };

} // namespace zumiro
