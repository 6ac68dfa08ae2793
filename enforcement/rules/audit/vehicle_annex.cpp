#include "enforcement/rules/audit/vehicle_annex.h"

#include "core/rules/taxes.h"
#include "enforcement/rules/audit/vehicle_denominations.h"
#include "platform/base/dates.h"
#include "register/rules/vehicle_tax.h"

namespace zumiro {
namespace {

/// A unit other than "buc" is this many cubic centimetres, or a part of them.
constexpr int capacityUnit = 200;
/// Less than this is no vehicle's tax, only what rounding left over.
constexpr Lei smallestRemainder = 3;

/// One taxpayer's vehicles that are still without a line.
class Fleet {
public:
    Fleet(std::span<const AutoDet> vehicles, const Settings& settings) : settings_(settings)
    {
        for (const AutoDet& vehicle : vehicles) {
            if (vehicle.DataOut <= 0 || vehicle.DataOut >= dayNumber(PrimaZiAn()))
                left_.push_back(&vehicle);
        }
    }

    /// The vehicle that a row of this name and amount taxes next; null when none of the type is left.
    const AutoDet* take(const VehicleDenomination& denomination, Lei amount)
    {
        std::vector<const AutoDet*> ofType;
        std::ranges::copy_if(left_, std::back_inserter(ofType), [&](const AutoDet* vehicle) {
            return vehicle->TipAuto == denomination.TipAuto;
        });
        if (ofType.empty())
            return nullptr;
        // The assessment takes the vehicles in order, but writes no row for one that owes nothing. A later
        // sale changes that order, so a vehicle that owes just this amount goes before the others.
        const auto precedence = [&](const AutoDet* vehicle) {
            const Lei tax = CalcImpozitAuto(*vehicle, settings_).ImpozitDatorat;
            return std::tuple(tax <= 0, tax.rounded() != amount, vehicleOrder(*vehicle));
        };
        const AutoDet* vehicle =
            denomination.assessed ? std::ranges::min(ofType, {}, precedence) : ofType.front();
        std::erase(left_, vehicle);
        return vehicle;
    }

private:
    const Settings& settings_;
    std::vector<const AutoDet*> left_;
};

QString shownType(const AutoDet& vehicle)
{
    const QString hybrid = QStringLiteral(" Hibrid");
    return vehicle.Combus == u"HIBRID" && !vehicle.TipAuto.endsWith(hybrid) ? vehicle.TipAuto + hybrid
                                                                            : vehicle.TipAuto;
}

void shareRow(const Gospodar& owner, const Datorii& row, Fleet& fleet, std::vector<VehicleAnnexLine>& lines)
{
    const VehicleDenomination* known = findVehicleDenomination(row.DENUM);
    const VehicleDenomination& denomination = known ? *known : fallbackVehicleDenomination();
    Lei amount = row.SUMA2;
    Fixed units = row.CANT;
    do {
        const AutoDet* vehicle = known && units > 0 ? fleet.take(denomination, amount) : nullptr;
        if (!vehicle) {
            lines.push_back({&owner, nullptr, denomination.name, denomination.Categ, amount});
            return;
        }
        const int used = row.UM == u"buc" ? 1 : (vehicle->Capacit + capacityUnit - 1) / capacityUnit;
        const Lei exact = (Fraction(amount) / units * used).toFixed();
        const Lei share = amount - exact < smallestRemainder ? amount : exact.rounded();
        lines.push_back(
            {&owner, vehicle, shownType(*vehicle), vehicleCategory(denomination, *vehicle), share});
        amount -= share;
        units -= used;
    } while (amount != 0);
}

} // namespace

bool isVehicleTaxRow(const Datorii& row)
{
    return row.GRUPA == impozitTransport || row.GRUPA == u"Alte autovehicule";
}

std::vector<VehicleAnnexLine> vehicleAnnex(const AnnexTown& town, const ByTaxpayer<Datorii>& taxRows,
                                           const ByTaxpayer<AutoDet>& vehicles, const Settings& settings)
{
    std::vector<VehicleAnnexLine> lines;
    for (const Gospodar& owner : town.taxpayers.all()) {
        Fleet fleet(vehicles.of(owner.IDGOS), settings);
        for (const Datorii& row : taxRows.of(owner.IDGOS))
            shareRow(owner, row, fleet, lines);
    }
    sortByOwnersNumericRoll(lines);
    return lines;
}

} // namespace zumiro
