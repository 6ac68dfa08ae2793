#pragma once

#include "platform/base/fixed.h"

#include <QDate>
#include <QString>

#include <variant>

namespace zumiro {

/// What a table field, a grid cell or a cell of a list holds: nothing, text, a number or a date.
using Value = std::variant<std::monostate, QString, Fixed, QDate>;

/// The value as it is shown: "", the text, "12.5", "31.03.2027".
QString toText(const Value& value);

} // namespace zumiro
