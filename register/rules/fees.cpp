/*
 * Creates and changes typed fee rows, and works out which households owe a locality fee and how
 * much. newFee fills an empty row through changedFee, so both follow the same rule for the
 * reference amounts SUMA2 and RESTINI.
 */
#include "register/rules/fees.h"

#include "core/rules/personal_code.h"
#include "core/rules/taxes.h"

namespace zumiro {
namespace {

/// Dates before 1901 stand for none.
bool heldThisYear(const Pag2& building)
{
    // A building sold on PrimaZiAn() itself no longer counts; one sold a day later does.
    return !building.DATAVANZ.isValid() || building.DATAVANZ.year() < 1901 || building.DATAVANZ > PrimaZiAn();
}

bool concernsPerson(const LocalityFee& fee, const Gospodar& household)
{
    if (fee.perMember && (household.NRPERS == 0 || household.TIP == u"JURIDICA"))
        return false;
    if (fee.onlyWithoutMembers && household.NRPERS > 0)
        return false;
    if (!fee.sex.isEmpty() && sexOfCnp(household.CNP) != fee.sex)
        return false;
    // The validity of the CNP matters only for a fee with a birth range, whose first and last days
    // both count.
    if (!fee.born)
        return true;
    const QDate birth = birthDateOfCnp(household.CNP);
    return isValidCnp(household.CNP) && birth >= fee.born->first && birth <= fee.born->second;
}

} // namespace

Datorii newFee(const Gospodar& owner, const FeeEntry& entry)
{
    return changedFee({.IDGOS = owner.IDGOS,
                       .SATUL = owner.SATUL,
                       .ROL = owner.ROL,
                       .UM = QStringLiteral("buc"),
                       .CANT = 1,
                       .REDUCP = entry.REDUCP,
                       .TIP = QStringLiteral("M")},
                      entry);
}

Datorii changedFee(Datorii fee, const FeeEntry& entry)
{
    fee.DINDATA = entry.DINDATA;
    fee.GRUPA = fee.DENUM = entry.GRUPA;
    fee.DOCJUS = entry.DOCJUS;
    fee.NR = entry.NR;
    // Has to precede the assignment of SUMA, as it needs the old amount. With SUMA 60 and SUMA2
    // 100, a new amount of 90 makes SUMA2 130, and the difference stays 40.
    fee.SUMA2 += entry.SUMA - fee.SUMA;
    fee.RESTINI += entry.REST - fee.REST;
    fee.SUMA = entry.SUMA;
    fee.REST = entry.REST;
    fee.REDUC = entry.REDUC;
    return fee;
}

std::optional<Datorii> localityFeeOf(const LocalityFee& fee, const Gospodar& household,
                                     std::span<const Pag2> buildings)
{
    Fixed area;
    bool hasBuildings = false;
    for (const Pag2& building : buildings) {
        if (heldThisYear(building)) {
            area += building.SUPRAFD;
            hasBuildings = true;
        }
    }
    if ((fee.onlyWithBuildings && !hasBuildings) || (fee.perSquareMetre && area == 0) ||
        !concernsPerson(fee, household))
        return std::nullopt;

    // A flat fee keeps this truncated value; a fee by quantity is computed anew below.
    Datorii row =
        newFee(household, {.DINDATA = fee.DINDATA, .GRUPA = fee.GRUPA, .SUMA = fee.value.truncated()});
    if (fee.perMember || fee.perSquareMetre) {
        const Fixed quantity = fee.perSquareMetre ? area : Fixed(household.NRPERS);
        // Uses the untruncated value, so 1.5 for 3 members is 4.5 before rounding. Both amounts
        // are set together, or the new row would look as if it had had a receipt.
        row.SUMA = row.SUMA2 = Rotunjeste(fee.value * quantity);
        row.CANT = quantity.truncated();
        row.UM = fee.perMember ? "pers" : "mp";
    }
    return row;
}

} // namespace zumiro
