/*
 * Turns dates into text and into day counts and back. An invalid QDate means no date throughout.
 */
#include "platform/base/dates.h"

namespace zumiro {
namespace {

// 1 January 1900 is Julian day 2,415,021, so its day number is 2.
constexpr std::int64_t julianDayOfDayZero = 2'415'019;

} // namespace

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // The code below writes exactly four year digits, so other years are formatted here.
    if (year < 0 || year > 9999)
        return QString::asprintf("%02d.%02d.%04d", day, month, year);
    const auto digit = [](int number) { return QChar('0' + number % 10); };
    const QChar text[] = {digit(day / 10),    digit(day),        u'.',
                          digit(month / 10),  digit(month),      u'.',
                          digit(year / 1000), digit(year / 100), digit(year / 10),
                          digit(year)};
    return QString(text, std::ssize(text));
}

std::int64_t dayNumber(QDate date)
{
    // Earlier dates give negative numbers, which fromDayNumber() does not turn back into dates.
    return date.isValid() ? date.toJulianDay() - julianDayOfDayZero : 0;
}

QDate fromDayNumber(std::int64_t days)
{
    return days > 0 ? QDate::fromJulianDay(julianDayOfDayZero + days) : QDate();
}

} // namespace zumiro
