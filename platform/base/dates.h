#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace zumiro {

/// "31.03.2027"; empty for no date.
QString dateText(QDate date);

/// Days since 30 December 1899, as some columns and all workbooks hold dates. No date is 0.
std::int64_t dayNumber(QDate date);
/// No date for 0 and below.
QDate fromDayNumber(std::int64_t days);

} // namespace zumiro
