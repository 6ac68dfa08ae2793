#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zumiro {

/// The values of AutoDet::Inmatric.
enum Registration { neinmatriculat = 0, inmatriculat = 1, inregistrat = 2 };

/// One of the texts that AutoDet::TipAuto can hold, and the rate that it selects.
struct VehicleType {
    enum class Kind {
        Motor,      ///< `rate` is a rate, or a family of rates that still lacks its emission class
        Motorcycle, ///< the capacity chooses the family
        Trailer,    ///< `rate` is a yearly amount, due only when registered
        Listed,     ///< lorries, road trains and vessels: `rate` is a yearly amount
    };

    QString text;
    Kind kind;
    QString rate;
};

/// All 155. The tax agency knows a type by its position, so the order never changes.
const std::vector<VehicleType>& vehicleTypes();

/// From 1; 0 for a text that is not in the list. Letter case and blanks count.
int vehicleTypePosition(const QString& TipAuto);

/// The lorries or road trains over 12 tonnes that have one arrangement of axles.
struct HeavyVehicleFamily {
    QString axles;
    QString ratePrefix;
    int firstRate;
    /// The limits of the mass bands, one more than there are bands.
    std::vector<int> tonnes;

    int bandCount() const { return static_cast<int>(tonnes.size()) - 1; }
    /// The name of a band's rate, before its "A" for air suspension or "B" for any other.
    QString rate(int band) const { return ratePrefix + QString::number(firstRate + band); }
};

const std::vector<HeavyVehicleFamily>& heavyVehicleFamilies();

/// The texts that AutoDet::Combus can hold.
const QStringList& vehicleFuels();
bool isHybridFuel(const QString& Combus);

} // namespace zumiro
