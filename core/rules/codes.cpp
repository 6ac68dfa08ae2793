/*
 * Checks account and fiscal codes by their control digits alone. The account is first stripped of
 * separators, while the fiscal code must be bare digits.
 */
#include "core/rules/codes.h"

#include <algorithm>

namespace zumiro {
namespace {

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool VerificaIBAN(const QString& account)
{
    QString code = account.toUpper();
    code.removeIf([](QChar c) { return !isDigit(c) && (c < 'A' || c > 'Z'); });
    if (code.size() != 24 || !code.startsWith("RO") || !isDigit(code[2]) || !isDigit(code[3]))
        return false;

    // Taking the remainder at each character avoids a number too long for int. A letter counts as
    // two digits, A as 10, hence the factor 100.
    int remainder = 0;
    for (const QChar c : code.sliced(4) + code.first(4))
        remainder =
            (isDigit(c) ? remainder * 10 + c.digitValue() : remainder * 100 + c.unicode() - 'A' + 10) % 97;
    return remainder == 1;
}

bool VerificaCUI(const QString& code)
{
    if (code.size() < 3 || code.size() > 10 || !std::ranges::all_of(code, isDigit))
        return false;

    // Zeros in front line up shorter codes with the weights: "124" gives 1*3 + 2*2 = 7, and 70 %
    // 11 = 4, its last digit.
    constexpr int weights[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
    const QString digits = code.rightJustified(10, '0');
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digits[i].digitValue() * weights[i];
    return digits[9].digitValue() == sum * 10 % 11 % 10;
}

} // namespace zumiro
