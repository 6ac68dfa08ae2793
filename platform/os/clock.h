#pragma once

#include <QDateTime>

#include <optional>

namespace zumiro::os {

QDateTime now();
QDate today();

/// Stops the clock at a moment, for tests; nothing sets it going again.
void setClock(std::optional<QDateTime> moment);

} // namespace zumiro::os
