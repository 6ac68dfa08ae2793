/*
 * Checks the penalties on one debt against hand-worked sums, across the periods with different
 * rates and at the edges of a month and a year.
 */
#include "core/rules/penalties.h"

#include <gtest/gtest.h>

namespace zumiro {

TEST(Penalties, FollowTheRateOfEachPeriod)
{
    // From the end of 2014, 2015 gives 12 months at 2 % and 2016 to 2027 give 144 at 1 %. For 1000
    // due 15 March 2010, four begun months cost 20 each and 108 days cost 1 each. An amount of 50
    // over 29 months gives 14.5, rounded to 15.
    const struct {
        const char* what;
        Lei amount;
        QDate due;
        QDate at;
        Lei expected;
    } cases[] = {
        {"on the deadline", 100, {2027, 3, 31}, {2027, 3, 31}, 0},
        {"a day late is a month", 100, {2027, 3, 31}, {2027, 4, 1}, 1},
        {"a month and a day are two", 100, {2027, 3, 31}, {2027, 5, 1}, 2},
        {"they stop with the year", 100, {2027, 9, 30}, {2028, 1, 15}, 3},
        {"2 % a month until 2016", 100, {2014, 12, 31}, {2027, 12, 31}, 12 * 2 + 144},
        {"and 0.1 % a day until July 2010", 1000, {2010, 3, 15}, {2010, 7, 10}, 4 * 20 + 108},
        {"an exact half rounds up", 50, {2025, 7, 31}, {2027, 12, 31}, 15},
        {"a credit bears none", -100, {2026, 12, 31}, {2027, 12, 31}, 0},
        {"nor does a debt without a due date", 100, {}, {2027, 12, 31}, 0},
    };
    for (const auto& c : cases) {
        // The date of payment goes before the due date, the other way round than in the cases.
        EXPECT_EQ(CalcMajorari(false, c.amount, c.at, c.due), c.expected) << c.what;
        EXPECT_EQ(CalcMajorari(true, c.amount, c.at, c.due), 0) << c.what;
    }
}

} // namespace zumiro
