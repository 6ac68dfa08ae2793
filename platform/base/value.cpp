/*
 * Gives a Value its display form by trying the alternatives in turn; one that holds nothing falls
 * through to an empty string.
 */
#include "platform/base/value.h"

#include "platform/base/dates.h"

namespace zumiro {

QString toText(const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<Fixed>(&value))
        return number->toString();
    if (const auto* date = std::get_if<QDate>(&value))
        return dateText(*date);
    return {};
}

} // namespace zumiro
