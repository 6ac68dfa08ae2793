/*
 * Checks a vehicle's capacity and exemption, turns its stored day and record numbers into what is
 * shown, and supplies the list of makes. The functions keep no state apart from that list, which
 * is built once, and report by their result without changing the vehicle.
 */
#include "register/rules/vehicle_entry.h"

#include "core/rules/taxes.h"
#include "platform/base/dates.h"
#include "register/rules/vehicle_types.h"

#include <algorithm>

namespace zumiro {

QDate vehicleDate(int day)
{
    return day > 100 ? fromDayNumber(day) : QDate();
}

QString recordNumberText(std::int64_t number)
{
    return number == 0 ? QString() : QString::number(number);
}

// The case numbers are positions in vehicleTypes(), counted from 1, so a row inserted there would
// move the limits to other types. An unknown type has position 0 and passes.
bool capacityFitsType(const QString& TipAuto, int Capacit)
{
    switch (vehicleTypePosition(TipAuto)) {
    case 1: // cars, by their capacity
    case 56: return Capacit <= 1600;
    case 2: return Capacit > 1600 && Capacit <= 2000;
    case 3: return Capacit > 2000 && Capacit <= 2600;
    case 4: return Capacit > 2600 && Capacit <= 3000;
    case 5:
    case 60: return Capacit > 3000;
    case 13: return Capacit > 69; // mopeds
    case 14: return Capacit <= 69;
    default: return true;
    }
}

bool capacityAllowsExemption(const AutoDet& vehicle)
{
    // No exemption (0) and a full one (100) pass at any capacity; a 50% one passes at 1999 and
    // fails at 2000.
    return vehicle.Scutit == 0 || vehicle.Scutit == 100 || vehicle.Capacit < 2000;
}

bool isSecondExemption(const AutoDet& vehicle, std::span<const AutoDet> household)
{
    // The vehicle's own row is left out by its id, or editing an exempt vehicle would count it
    // against itself.
    return vehicle.Scutit > 0 && std::ranges::any_of(household, [&](const AutoDet& other) {
               const bool heldThisYear = !isRemoved(other) || other.DataOut > dayNumber(PrimaZiAn());
               return other.IDDETA != vehicle.IDDETA && other.Scutit > 0 && heldThisYear;
           });
}

const QStringList& vehicleMakes()
{
    // A comma separates two makes, also where one literal ends and the next begins; without it the
    // two names would merge.
    static const QStringList makes =
        QString("ACURA,AIXAM,ALFA ROMEO,ARO,ASIA,ASTON MARTIN,AUDI,AUSTIN,BENTLEY,BMW,BUGATTI,BUICK,CADILLAC,"
                "CATERHAM,CHEVROLET,CHRYSLER,CITROEN,COMARTH,DACIA,DAEWOO,DAIHATSU,DATSUN,DODGE,EAGLE,"
                "EXCALIBUR,FERRARI,FIAT,FORD,GAZ,GEELY,GMC,GWM,HONDA,HUMMER,HYUNDAI,INFINITI,INNOCENTI,"
                "ISUZU,IVECO,JAGUAR,JDM,JEEP,KAWASAKI,KIA,LADA,LAMBORGHINI,LANCIA,LAND ROVER,LANDWIND,LEXUS,"
                "LIGIER,LINCOLN,LOTUS,LTI,LUAZ,MAHINDRA,MARTIN MOTORS,MARUTI,MASERATI,MAYBACH,MAZDA,MERCEDES,"
                "MERCURY,MG,MICROCAR,MINI,MITSUBISHI,MORGAN,MORRIS,MOSKVITCH,NISSAN,OLDSMOBILE,OLTCIT,OPEL,"
                "PEUGEOT,PLYMOUTH,PONTIAC,PORSCHE,PROTON,RAYTON FISSORE,RENAULT,REVA,ROLLS ROYCE,ROVER,SAAB,"
                "SANTANA,SATURN,SCION,SEAT,SHUANGHUAN,SKODA,SMART,SSANG YONG,SUBARU,SUZUKI,TALBOT,TATA,TESLA,"
                "TOFAS,TOYOTA,TRABANT,TRIUMPH,TVR,UAZ,VAUXHALL,VOLGA,VOLKSWAGEN,VOLVO,WARSZAWA,WARTBURG,"
                "WIESMANN,WOLSELEY,ZAZ")
            .split(',');
    return makes;
}

} // namespace zumiro
