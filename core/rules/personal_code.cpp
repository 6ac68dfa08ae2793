/*
 * Checks a personal code and reads the sex and birth date out of it. The full check covers length,
 * digits, date and control digit; the two readers ask for less, so they also answer for a code
 * that fails it.
 */
#include "core/rules/personal_code.h"

#include <algorithm>

namespace zumiro {

namespace {

bool allDigits(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QDate encodedDate(const QString& code)
{
    // First digits other than 5 and 6 count as the 1900s, 7, 8 and 9 included.
    const int century = code[0] == '5' || code[0] == '6' ? 2000 : 1900;
    return {century + code.mid(1, 2).toInt(), code.mid(3, 2).toInt(), code.mid(5, 2).toInt()};
}

} // namespace

bool isValidCnp(const QString& code)
{
    // Length and digits are tested first, because the date and the sum below read fixed positions.
    if (code.size() != 13 || !allDigits(code) || !QString("1256789").contains(code[0]) ||
        !encodedDate(code).isValid())
        return false;

    constexpr int weights[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += weights[i] * code[i].digitValue();
    // A remainder of 10 does not fit in one digit and becomes 1: a sum of 125 wants 4, a sum of
    // 120 wants 1.
    return code[12].digitValue() == (sum % 11 == 10 ? 1 : sum % 11);
}

QString sexOfCnp(const QString& code)
{
    return code.isEmpty() || QString("1579").contains(code[0]) ? "masculin" : "feminin";
}

QDate birthDateOfCnp(const QString& code)
{
    if (code.size() < 7 || !allDigits(code.mid(1, 6)))
        return {};
    const QDate date = encodedDate(code);
    return date.isValid() ? date : QDate(1900, 1, 1);
}

} // namespace zumiro
