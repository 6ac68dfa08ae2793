/*
 * Brings assessments, debit documents and opening balances to one row shape and sorts them
 * together by levy, name and date.
 */
#include "collections/rules/debit_details.h"

#include "core/rules/taxes.h"
#include "register/rules/property.h"

namespace zumiro {

namespace {

/// Yards are measured in square metres and all other land in hectares.
QString unitOf(const QString& GRUPA, const QString& DENUM, const QString& stored)
{
    const bool inside = GRUPA == impozitIntravilan;
    // The stored unit is not consulted for this land, so hectares win over whatever the row says.
    if (GRUPA == impozitExtravilan || (inside && DENUM.compare(yardsLineName, Qt::CaseInsensitive) != 0))
        return "ha";
    // A dash means that no unit was stored; yards then get "mp" and everything else "buc".
    if (stored != u"-")
        return stored;
    return inside ? "mp" : "buc";
}

} // namespace

std::vector<DebitDetail> debitDetails(std::span<const Datorii> debts, std::span<const Debit> debits,
                                      std::span<const SoldCalc> balances)
{
    std::vector<DebitDetail> details;
    for (const Datorii& row : debts) {
        if (row.SUMA2 != 0 || row.RESTINI != 0) {
            details.push_back({row.DINDATA, row.GRUPA, row.DENUM, row.DOCJUS, row.NR, row.SUMA2, row.RESTINI,
                               row.CANT == 0 ? 1 : row.CANT, unitOf(row.GRUPA, row.DENUM, row.UM)});
        }
    }
    for (const Debit& row : debits) {
        // A first value that is missing or not a number gives quantity 0, while a debt's zero
        // quantity becomes 1.
        details.push_back({row.DINDATA, row.GRUPA, row.DENUM, row.DOCJUS, row.NR, row.SUMAINI, 0,
                           Fixed::parse(row.VAL[0]).value_or(0), unitOf(row.GRUPA, row.DENUM, "-")});
    }
    for (const SoldCalc& row : balances) {
        // DATORI 100, DEPOZI 30 and SCUTIRE 20 open with 50. A negative result is kept, and the
        // row is dated the day before the year begins.
        if (const Lei opening = row.DATORI - row.DEPOZI - row.SCUTIRE; opening != 0)
            details.push_back(
                {PrimaZiAn().addDays(-1), row.GRUPA, "*** Lista Ramasite", {}, 0, 0, opening, 1, "-"});
    }
    std::ranges::stable_sort(
        details, {}, [](const DebitDetail& row) { return std::tie(row.GRUPA, row.DENUM, row.DINDATA); });
    return details;
}

} // namespace zumiro
