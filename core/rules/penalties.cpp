/*
 * Adds up a penalty rate over consecutive periods, each with its own monthly and daily rate, and
 * applies it to the amount with a single rounding at the end.
 */
#include "core/rules/penalties.h"

#include "core/rules/taxes.h"

#include <algorithm>

namespace zumiro {

namespace {

/// What late payment cost until the law changed it.
struct PenaltyPeriod {
    QDate end;
    Fixed perMonth;
    Fixed perDay;
};

} // namespace

int LuniIntre(QDate first, QDate second)
{
    return (second.year() - first.year()) * 12 + second.month() - first.month();
}

Lei CalcMajorari(bool noPenalties, Lei amount, QDate at, QDate due)
{
    static const PenaltyPeriod periods[] = {
        {QDate(2010, 7, 1), 0.02_fx, 0.001_fx},
        {QDate(2015, 12, 31), 0.02_fx, 0},
        {UltimaZiAn(), 0.01_fx, 0},
    };
    if (noPenalties || amount <= 0 || !due.isValid())
        return 0;

    Fixed rate;
    QDate from = due;
    // The periods must stand in order of their ends, since each begins where the one before
    // stopped. 100 lei due on 30.11.2015 and paid on 10.02.2016 bear one month to 31.12.2015 and
    // two after it: 2% + 2 * 1% = 4 lei.
    for (const PenaltyPeriod& period : periods) {
        const QDate until = std::min(at, period.end);
        if (from < until) {
            rate += period.perMonth * LuniIntre(from, until) + period.perDay * from.daysTo(until);
            from = until;
        }
    }
    return Rotunjeste(Fraction(amount) * rate);
}

} // namespace zumiro
