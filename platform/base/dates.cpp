#include "platform/base/dates.h"

namespace zumiro {
namespace {

constexpr std::int64_t julianDayOfDayZero = 2'415'019;

} // namespace

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return QString::asprintf("%02d.%02d.%04d", day, month, year);
}

std::int64_t dayNumber(QDate date)
{
    return date.isValid() ? date.toJulianDay() - julianDayOfDayZero : 0;
}

QDate fromDayNumber(std::int64_t days)
{
    return days > 0 ? QDate::fromJulianDay(julianDayOfDayZero + days) : QDate();
}

} // namespace zumiro
