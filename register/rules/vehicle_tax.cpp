/*
 * Works out the yearly tax of one vehicle and, on request, writes each step as a line of text. One
 * class does both, so the sheet and the assessed amount come from the same arithmetic. The type
 * and the registration state choose a branch that sets the running tax and, with one exception,
 * indexes it; then come the waivers by date and last the exemption. Each step works on the result
 * of the one before, so their order matters.
 */
#include "register/rules/vehicle_tax.h"

#include "core/rules/edition.h"
#include "platform/base/dates.h"
#include "register/rules/vehicle_types.h"

#include <algorithm>

namespace zumiro {
namespace {

/// What a car cost above this is taxed on top, by Law 239/2025 point 51.
constexpr Lei luxuryThreshold = 375'000;
// In percent: addForValue() divides by 100. That function also spells out this figure and the
// threshold in its note, so they have to change together.
constexpr Fixed luxuryPercent = 0.9_fx;

// Besides being a key, it marks a flat rate: motorVehicle() does not multiply it by the parts of
// 200 cmc, and as it does not end in E it gets no Euro digit.
const QString electricRate = QStringLiteral("A10");
const QString closingRule(67, '*');

/// The two percentages that raise a group's tax, and how its sheet spells their lines.
struct Indexation {
    // This and the next are keys of settings, not the percentages themselves.
    QString inflation;
    QString council;
    const char* inflationUnit;
    const char* councilUnit;
    const char* resultLabel = "Impozit cu cota aditionala         = ";
};

const Indexation motorIndexation{"RataInfA1", "MajHCLA1", " %", "%",
                                 "Impozit cu cota aditionala          = "};
const Indexation trailerIndexation{"RataInfA1", "MajHCLA1", "%", "%"};
const Indexation recordedIndexation{"RataInfA2", "MajHCLA2", "%", " %"};
const Indexation listedIndexation{"RataInfA3", "CotaHCLA3", " %", " %"};

// How the parts of a sheet's line are written.
QString written(const QString& text)
{
    return text;
}

QString written(Fixed number)
{
    return number.toString();
}

QString written(const Fraction& amount)
{
    // Only the text is rounded; the amount carried to the next step stays exact.
    return amount.rounded(2).toString(2);
}

/// The tax as it goes from step to step, exact until the end.
class Calculation {
public:
    // Keeps references to the vehicle and the rates, so both must outlive the object. A null sheet
    // means that no lines are written.
    Calculation(const AutoDet& vehicle, const Settings& rates, QStringList* sheet)
        : vehicle_(vehicle), rates_(rates), sheet_(sheet)
    {
    }

    VehicleTax run()
    {
        // The tax is worked out in full even when it is waived below, so that the sheet still
        // shows how it came about.
        taxByType();
        // The tax is owed by whoever held the vehicle on 31 December of the year before.
        if (fromDayNumber(vehicle_.DataIn).year() == AnFiscal)
            waive("AUTO ESTE DOBANDIT IN ANUL CURENT.");
        // A vehicle removed during the fiscal year still owes the whole year's tax, as only an
        // earlier year waives it.
        if (vehicle_.DataOut > 10'000 && fromDayNumber(vehicle_.DataOut).year() < AnFiscal)
            waive("AUTO ERA VANDUT LA INCEPUTUL ANULUI CURENT.");
        // Taken after the waivers and before the exemption: a waived vehicle has 0 in both
        // amounts, while a 50% exemption on 300 lei gives 300 and 150.
        const Lei before = tax_.rounded(2);
        exempt();
        return {.beforeExemption = before, .ImpozitDatorat = tax_.rounded(2)};
    }

private:
    // The first branch that fits wins. Heavy vehicles and vessels are of the kind Listed, so when
    // registered they pass the first three tests and reach the last branch. A Motor type that is
    // neither inmatriculat nor inregistrat gets there too, but with an empty key, and so owes
    // nothing.
    void taxByType()
    {
        using enum VehicleType::Kind;
        static const VehicleType unknown{"", Listed, ""};
        const int position = vehicleTypePosition(vehicle_.TipAuto);
        const VehicleType& type = position > 0 ? vehicleTypes()[position - 1] : unknown;
        const bool registered = vehicle_.Inmatric == inmatriculat;

        if (registered && type.kind == Motor)
            motorVehicle(type.rate);
        else if (registered && type.kind == Motorcycle && vehicle_.Capacit >= 0)
            motorVehicle(vehicle_.Capacit == 0 ? electricRate : vehicle_.Capacit <= 1600 ? "A1E" : "A2E");
        else if (registered && type.kind == Trailer)
            trailer(type.rate);
        else if (vehicle_.Inmatric == inregistrat)
            recordedVehicle();
        else
            listedVehicle(type.kind == Listed ? type.rate : QString());
    }

    void motorVehicle(const QString& family)
    {
        const bool hybrid = isHybridFuel(vehicle_.Combus);
        const bool polluting = hybrid && vehicle_.HIBpeste50 == u"X";
        note(" - Inmatriculat: DA");
        if (polluting)
            note(" - Hibrid cu emisii CO2 peste 50g/km: DA");

        // A family that ends in E is completed by a digit: "A1E" with Euro 5 becomes "A1E5", Euro
        // 0 counts as 3, and a polluting hybrid takes "A1E7" whatever its Euro class. "A9" is
        // already a whole key.
        QString key = isElectric() ? electricRate : family;
        if (key.endsWith('E'))
            key += QString::number(polluting ? 7 : std::clamp(vehicle_.Euro, 3, 6));
        Lei tax = rates_.number(key);
        note("Impozit cf.L.239/2025 pct.43 : ", tax);
        if (key != electricRate) {
            tax = tax * parts();
            note("Parti de 200 cmc sau fratiune : ", parts());
        }
        note("Impozit calculat : ", tax);
        tax_ = tax;

        // The reduction comes before the addition for value, so it does not lower that addition;
        // the indexation then raises both. With 800 lei, a reduction of 50% and a value of 475000,
        // the tax goes to 400 and then to 1300.
        if (hybrid && !polluting)
            reduceForHybrid();
        addForValue();
        index(motorIndexation);
    }

    void reduceForHybrid()
    {
        tax_ *= (100 - rates_.exact("HiRed")) / 100;
        note("Reducere HCL pentru hibride cu emisii CO2<=50g/km = ", rates_.text("HiRed"), "%");
        note("Impozit dupa reducere HCL = ", tax_, " lei");
    }

    void addForValue()
    {
        if (vehicle_.Valoare <= luxuryThreshold)
            return;
        // Only the part above the threshold counts: 475000 gives 100000 * 0.9 / 100 = 900 lei. A
        // value of exactly 375000 adds nothing.
        const Fraction addition = Fraction(vehicle_.Valoare - luxuryThreshold) * luxuryPercent / 100;
        tax_ += addition;
        note("Taxa cf.L.239/2025 pct.51 pentru valoarea auto peste 375000 lei, de 0.9% :");
        note("Taxa lux        = ", addition, " lei");
        note("Impozit cu taxa = ", tax_, " lei");
    }

    void trailer(const QString& key)
    {
        tax_ = rates_.exact(key);
        note(" - Inmatriculat: DA");
        note("Impozit calculat : ", tax_);
        index(trailerIndexation);
    }

    void recordedVehicle()
    {
        note(" - Inmatriculat: NU");
        // A capacity of 4800 pays 24 parts at AI1, and 4801 pays 25 parts at AI2 for all of them.
        // Without a capacity there are no parts to count, so a flat rate applies.
        if (vehicle_.Capacit != 0) {
            note(" - Numar de 200 cmc sau fractie: ", parts());
            tax_ = rates_.exact(vehicle_.Capacit <= 4800 ? "AI1" : "AI2") * parts();
        } else if (isElectric()) {
            tax_ = rates_.exact(electricRate);
            note("Impozit cf.L.239/2025 pct.46 : ", rates_.number(electricRate), " lei/an.");
            // This is the one branch that leaves without indexation.
            return;
        } else {
            tax_ = rates_.exact("AI3");
        }
        note("Impozit calculat : ", tax_, " lei.");
        index(recordedIndexation);
    }

    void listedVehicle(const QString& key)
    {
        // An empty key means that the type has no rate of this kind; the tax is then 0 and the
        // settings are not asked.
        tax_ = key.isEmpty() ? Fraction() : rates_.exact(key);
        note("Impozit calculat : ", tax_, " lei.");
        index(listedIndexation);
    }

    void index(const Indexation& by)
    {
        // The second percentage applies to the already raised tax: 100 lei with 10% and 20% become
        // 110 and then 132, not 130.
        tax_ *= 1 + rates_.exact(by.inflation) / 100;
        note("Rata inflatiei            = ", rates_.text(by.inflation), by.inflationUnit);
        note("Impozit cu rata inflatiei = ", tax_, " lei");
        tax_ *= 1 + rates_.exact(by.council) / 100;
        note("Cota aditionala HCL cf.L.239 pct.48 = ", rates_.text(by.council), by.councilUnit);
        note(by.resultLabel, tax_, " lei");
    }

    void waive(const char* reason)
    {
        // A tax that is already 0 needs no waiver, so the sheet never gives two reasons.
        if (tax_ <= 0)
            return;
        tax_ = 0;
        note(" ");
        note(reason);
        note("Valoare Impozit = 0");
        note(closingRule);
    }

    void exempt()
    {
        if (vehicle_.Scutit <= 0 || tax_ <= 0)
            return;
        // A Scutit of 30 leaves 70% of the tax. A waived tax does not get here, so its sheet has
        // no line about the exemption.
        tax_ *= Fraction(100 - vehicle_.Scutit) / 100;
        note(" ");
        note("SCUTIT DE IMPOZIT ", Fixed(vehicle_.Scutit), "% LA ACEST AUTO.");
        note("Valoare Impozit = ", tax_, " lei.");
        note(closingRule);
    }

    bool isElectric() const { return vehicle_.Combus == u"ELECTRIC"; }

    /// The parts of 200 cmc, a started one counting whole.
    Fixed parts() const { return (std::max(vehicle_.Capacit, 0) + 199) / 200; }

    /// Costs nothing when no sheet is wanted, as in the assessment of a whole town.
    template <class... Parts>
    void note(const Parts&... parts)
    {
        if (sheet_)
            sheet_->append((written(parts) + ...));
    }

    const AutoDet& vehicle_;
    const Settings& rates_;
    QStringList* sheet_;
    Fraction tax_;
};

} // namespace

VehicleTax CalcImpozitAuto(const AutoDet& vehicle, const Settings& rates)
{
    return Calculation(vehicle, rates, nullptr).run();
}

QStringList vehicleTaxSheet(const Gospodar& owner, const AutoDet& vehicle, const Settings& rates)
{
    QStringList sheet = {
        "FISA DE CALCUL MIJLOC DE TRANSPORT",
        QString(34, '*'),
        " ",
        owner.SATUL,
        "ROL: " + owner.ROL + " - " + owner.NUMEP,
        " ",
        "Detalii vehicul:",
        " - Tip:           " + vehicle.TipAuto,
        " - Combustibil:   " + vehicle.Combus,
        " - Capacitate:    " + QString::number(vehicle.Capacit),
        " - Euro:          " + QString::number(vehicle.Euro),
        " - Scutire:       " + QString::number(vehicle.Scutit) + " %",
    };
    // The steps are appended below the heading lines; the amounts returned are not needed here.
    Calculation(vehicle, rates, &sheet).run();
    return sheet;
}

} // namespace zumiro
