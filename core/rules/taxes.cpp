/*
 * Classifies levies by name and fixes the dates that taxes are reckoned by, both the instalment
 * deadlines of a given year and the bounds of the fiscal year.
 */
#include "core/rules/taxes.h"

#include "core/rules/edition.h"

#include <algorithm>

namespace zumiro {

int IndexGrupa(const QString& GRUPA)
{
    // The search stops before the last name, so a miss yields that position: index 4, hence 5.
    const auto tax = std::find_if(GrupeImpozite.begin(), GrupeImpozite.end() - 1, [&](const QString& name) {
        return name.size() == GRUPA.size() &&
               (name == GRUPA || name.compare(GRUPA, Qt::CaseInsensitive) == 0);
    });
    return int(tax - GrupeImpozite.begin()) + 1;
}

QString CodClasificare(std::span<const CODCL> levies, const QString& GRUPA, bool naturalPerson)
{
    // Unlike in IndexGrupa, the match is exact, letter case included, and the first row found
    // wins.
    const auto levy = std::ranges::find(levies, GRUPA, &CODCL::GRUPA);
    if (levy == levies.end())
        return {};
    return naturalPerson ? levy->CODCLF : levy->CODCLJ;
}

QDate Termen1(int year)
{
    // The law put it off in the first year of the new Fiscal Code and in that of the pandemic.
    return year == 2016 || year == 2020 ? QDate(year, 6, 30) : QDate(year, 3, 31);
}

QDate Termen2(int year)
{
    return {year, 9, 30};
}

QDate PrimaZiAn()
{
    static const QDate day(AnFiscal, 1, 1);
    return day;
}

QDate UltimaZiAn()
{
    static const QDate day(AnFiscal, 12, 31);
    return day;
}

bool inFiscalYear(QDate day)
{
    return day >= PrimaZiAn() && day <= UltimaZiAn();
}

} // namespace zumiro
