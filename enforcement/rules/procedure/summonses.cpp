/*
 * Fills in a new summons from a taxpayer's file, adds up the lines of summonses by levy, and
 * reduces many summonses to one entry for each debtor, all without shared state.
 */
#include "enforcement/rules/procedure/summonses.h"

#include <map>

namespace zumiro {

Somatii newSummons(const Gospodar& taxpayer, std::int64_t NR, QDate DINDATA, Lei SUMA, const QString& OPERAT)
{
    return {.IDGOS = taxpayer.IDGOS,
            .NR = NR,
            .DINDATA = DINDATA,
            .SUMA = SUMA,
            .ANULAT = "NU",
            .ROL = taxpayer.ROL,
            .NUMEP = taxpayer.NUMEP,
            .CNP = taxpayer.CNP,
            .STRADA = taxpayer.STRADA,
            .ADRESA = taxpayer.ADRESA,
            .TIP = taxpayer.TIP,
            .OPERAT = OPERAT};
}

std::vector<SomDet> sumsByLevy(std::span<const SomDet> lines)
{
    std::vector<SomDet> sums;
    for (const SomDet& line : lines) {
        // `sums` stays sorted by GRUPA, so a binary search finds either the levy's line or the
        // place where it belongs. The iterator that insert returns must replace the old one, which
        // the insertion invalidates.
        auto sum = std::ranges::lower_bound(sums, line.GRUPA, {}, &SomDet::GRUPA);
        if (sum == sums.end() || sum->GRUPA != line.GRUPA)
            sum = sums.insert(sum, {.GRUPA = line.GRUPA});
        sum->RAMASITA += line.RAMASITA;
        sum->CURENT += line.CURENT;
        sum->ACCESORII += line.ACCESORII;
    }
    return sums;
}

std::vector<F2201Person> f2201Persons(std::span<const Somatii> summonses, const Period& period)
{
    std::map<std::pair<QString, QString>, std::pair<std::int64_t, QDate>> latest;
    for (const Somatii& summons : summonses) {
        if (isCancelled(summons) || !period.contains(summons.DINDATA))
            continue;
        // A new entry starts with number 0 and an invalid date, which QDate orders before any
        // valid one. Summonses 7 of 3 May and 9 of 1 May therefore give 9 and 3 May.
        auto& [number, date] = latest[{summons.CNP, summons.TIP}];
        number = std::max(number, summons.NR);
        date = std::max(date, summons.DINDATA);
    }
    std::vector<F2201Person> persons;
    for (const auto& [debtor, file] : latest)
        persons.push_back({debtor.first, debtor.second, file.first, file.second});
    std::ranges::stable_sort(persons, {}, &F2201Person::NR);
    return persons;
}

} // namespace zumiro
