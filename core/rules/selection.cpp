/*
 * Decides which taxpayers a list covers and puts them in order. A filter combines locality, person
 * type and roll range, and the sorts hand their keys to the templates of the header.
 */
#include "core/rules/selection.h"

#include "platform/base/dates.h"

namespace zumiro {

QString Period::text() const
{
    return dateText(Data0) + " - " + dateText(Data1);
}

QString personTypeText(PersonType type)
{
    // Indexed by the enum's value, so both must keep the same order.
    static const QString texts[] = {{}, "FIZICA", "JURIDICA"};
    return texts[int(type)];
}

bool RollRange::admits(const QString& ROL) const
{
    if (ROL0 + ROL1 <= 0)
        return true;
    const auto number = rollNumber(ROL);
    return !number || (*number >= ROL0 && *number <= ROL1);
}

bool RollRange::admitsStrictly(const QString& ROL) const
{
    const auto number = rollNumber(ROL);
    // With ROL0 = 5 and ROL1 = 0, roll "7" passes, while "3" and a roll that is no number do not.
    return (ROL0 <= 0 || (number && *number >= ROL0)) && (ROL1 <= 0 || (number && *number <= ROL1));
}

bool TaxpayerFilter::admitsType(const QString& TIP) const
{
    // Any is tested first, since its empty text would match only a blank TIP.
    return type == PersonType::Any || TIP == personTypeText(type);
}

bool TaxpayerFilter::admits(const Gospodar& taxpayer) const
{
    return admitsLocality(taxpayer.SATUL) && admitsType(taxpayer.TIP) && rolls.admits(taxpayer.ROL);
}

void sortByRoll(std::vector<Gospodar>& taxpayers)
{
    sortByKey(taxpayers, [](const Gospodar& taxpayer) { return rollNumber(taxpayer.ROL); });
}

void sortByLocalityAndRoll(std::vector<Gospodar>& taxpayers)
{
    // The constant last key leaves rows of equal locality and roll in their order.
    sortByLocalityAndRollOf(taxpayers, std::identity(), [](const Gospodar&) { return 0; });
}

std::vector<Gospodar> selectTaxpayers(std::vector<Gospodar> taxpayers, const TaxpayerFilter& filter)
{
    std::erase_if(taxpayers, [&](const Gospodar& taxpayer) { return !filter.admits(taxpayer); });
    return taxpayers;
}

} // namespace zumiro
