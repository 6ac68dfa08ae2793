/*
 * Calculates the yearly tax of one building. CalcImpozitCladire sorts it by use and owner, and one
 * of three functions fills in the value, the quota and the exact tax. These stay as fractions
 * until CalcImpozitCladire rounds them at the end, so no rounding error builds up on the way. The
 * coefficient tables at the bottom serve the valuation by area.
 */
#include "register/rules/building_tax.h"

#include "core/rules/edition.h"
#include "core/rules/inflation.h"
#include "core/rules/taxes.h"

#include <algorithm>

namespace zumiro {
namespace {

using namespace Qt::StringLiterals;

constexpr Lei luxuryThreshold = 2'500'000;
constexpr Fixed luxuryPercent = 0.9_fx;
constexpr int naturalEvaluationYears = 5;
constexpr Fixed expiredNaturalPercent = 2;    // art. 458 (4)
constexpr Fixed expiredLegalPercent = 5;      // art. 460 (8)
constexpr Fixed agriculturalPercent = 0.4_fx; // art. 460 (3)

// The comparison is strict: an evaluation that expires on the very day of PrimaZiAn() still counts
// for that year.
void checkEvaluation(BuildingTax& tax, const Pag2& building, std::int64_t validYears)
{
    tax.evaluationExpiry = evaluationDate(building).addYears(int(validYears));
    tax.evaluationExpired = PrimaZiAn() > tax.evaluationExpiry;
}

void indexSinceEvaluation(BuildingTax& tax, const Pag2& building)
{
    const auto [percent, explanation] = InflatieCumulata(evaluationDate(building).year());
    tax.inflationPercent = percent;
    tax.inflationExplained = explanation;
}

// Leaves out the age, which residential applies itself. In zone A at rank 0, 100 square metres at
// 2677 lei give 100 X 2677 X 2.60 = 696020 lei.
Fraction valueByArea(const Pag2& building)
{
    return Fraction(building.SUPRAFD) * ValoareMpCladire(building) *
           CoefZonaRang(building.ZONA, building.RANG);
}

BuildingTax residential(const Pag2& building, bool naturalPerson, const Settings& settings)
{
    BuildingTax tax;
    if (settings.isOn(naturalPerson ? u"RataInfPFR"_s : u"RataInfPJ"_s))
        tax.inflationPercent = settings.exact(u"RataInfE"_s);

    if (naturalPerson) {
        tax.value = valueByArea(building) * CoefVechime(building.ANUL);
        tax.quotaPercent = settings.number(u"CotaCRPF"_s);
    } else {
        checkEvaluation(tax, building, settings.number(u"EvalPJAni"_s).whole());
        tax.value = building.VALOAREJR;
        tax.quotaPercent = tax.evaluationExpired ? expiredLegalPercent : settings.number(u"CotaCRPJ"_s);
    }
    tax.value *= raisedBy(tax.inflationPercent);

    // Tested after inflation, which can lift a value over the threshold. Only the part above it is
    // taxed: 3000000 lei give 500000 X 0.9 / 100 = 4500 lei.
    if (tax.value > luxuryThreshold)
        tax.luxuryTax = (tax.value - luxuryThreshold) * luxuryPercent / 100;
    tax.exactTax = tax.taxAtQuota() + tax.luxuryTax;
    return tax;
}

BuildingTax nonResidentialOfPerson(const Pag2& building, const Settings& settings)
{
    BuildingTax tax;
    if (settings.isOn(u"RataInfPFN"_s))
        indexSinceEvaluation(tax, building);
    checkEvaluation(tax, building, naturalEvaluationYears);

    // Expiry changes both the value and the quota, so the two choices have to stay in step.
    tax.value = tax.evaluationExpired ? valueByArea(building) : Fraction(building.VALOAREN);
    tax.value *= raisedBy(tax.inflationPercent);
    tax.quotaPercent = tax.evaluationExpired ? expiredNaturalPercent : settings.number(u"CotaCNPF"_s);
    tax.exactTax = tax.taxAtQuota();
    return tax;
}

BuildingTax nonResidentialOfCompany(const Pag2& building, const Settings& settings)
{
    BuildingTax tax;
    if (settings.isOn(u"RataInfPJ"_s))
        indexSinceEvaluation(tax, building);
    checkEvaluation(tax, building, settings.number(u"EvalPJAni"_s).whole());

    tax.value = building.VALOAREN * raisedBy(tax.inflationPercent);
    // Expiry goes before agricultural use, so the 0.4 percent needs a valid evaluation.
    if (tax.evaluationExpired)
        tax.quotaPercent = expiredLegalPercent;
    else
        tax.quotaPercent = building.ACTAGR == u"DA" ? agriculturalPercent : settings.number(u"CotaCNPJ"_s);
    // The increase goes into exactTax alone, and taxAtQuota() stays the tax before it, which the
    // sheet prints separately.
    tax.exactTax = tax.taxAtQuota() * raisedBy(settings.exact(u"MajHCL"_s));
    return tax;
}

} // namespace

// An empty TIPC counts as residential; a first letter other than R or N gives Unknown, for which
// no tax is calculated.
BuildingUse buildingUse(const Pag2& building)
{
    if (building.TIPC.isEmpty() || building.TIPC.startsWith('R'))
        return BuildingUse::Residential;
    return building.TIPC.startsWith('N') ? BuildingUse::NonResidential : BuildingUse::Unknown;
}

// A missing date becomes one so old that the evaluation has expired under any ordinary term, while
// year() and addYears() still work on it.
QDate evaluationDate(const Pag2& building)
{
    return building.DATAEVAL.isValid() ? building.DATAEVAL : QDate(1899, 12, 30);
}

BuildingTax CalcImpozitCladire(const Pag2& building, bool naturalPerson, const Settings& settings)
{
    const BuildingUse use = buildingUse(building);
    if (use == BuildingUse::Unknown)
        return {};

    BuildingTax tax = use == BuildingUse::Residential ? residential(building, naturalPerson, settings)
                      : naturalPerson                 ? nonResidentialOfPerson(building, settings)
                                                      : nonResidentialOfCompany(building, settings);
    tax.VALIMPOZ = tax.value.rounded(2);
    const bool entersThisYear = building.DATAIN.year() == AnFiscal;
    // A building acquired in the fiscal year is charged 0, but its value, quota and exactTax stay
    // filled in, so the sheet can still show the calculation.
    tax.IMPOZIT = entersThisYear ? 0 : Rotunjeste(tax.exactTax);
    // The nearest figure of two decimals that rounds to the tax charged: 132.495 lei shows as 132.49
    // beside the 132 charged, where rounding would show 132.50.
    tax.exactYearTax =
        entersThisYear ? 0
                       : std::clamp(tax.exactTax.rounded(2), tax.IMPOZIT - 0.50_fx, tax.IMPOZIT + 0.49_fx);
    return tax;
}

Fixed ValoareMpCladire(const Pag2& building)
{
    // [annex][untreated material][without utilities]
    static constexpr int leiPerSquareMetre[2][2][2] = {{{2677, 1606}, {803, 535}}, {{535, 469}, {335, 201}}};

    // Only destination 2 uses the annex half of the table; the others start from the dwelling
    // figures and are reduced below. CUUTIL other than exactly "DA" counts as without utilities.
    const Fixed whole =
        leiPerSquareMetre[building.DESTINATIE == 2][building.CODMAT != 0][building.CUUTIL != u"DA"];
    switch (building.DESTINATIE) {
    case 1:
    case 2: return whole;
    case 3: return whole * 0.75_fx; // a basement or an attic that is lived in
    default: return whole * 0.5_fx;
    }
}

Fixed CoefZonaRang(const QString& ZONA, int RANG)
{
    static constexpr Fixed coefficients[4][6] = {
        {2.60_fx, 2.50_fx, 2.40_fx, 2.30_fx, 1.10_fx, 1.05_fx},
        {2.50_fx, 2.40_fx, 2.30_fx, 2.20_fx, 1.05_fx, 1.00_fx},
        {2.40_fx, 2.30_fx, 2.20_fx, 2.10_fx, 1.00_fx, 0.95_fx},
        {2.30_fx, 2.20_fx, 2.10_fx, 2.00_fx, 0.95_fx, 0.90_fx},
    };
    // A zone that is not found counts as A, the highest row, and the rank is forced into 0 to 5:
    // zone C with rank 9 gives 0.95.
    const qsizetype zone = QStringView(u"ABCD").indexOf(ZONA);
    return coefficients[std::max<qsizetype>(zone, 0)][std::clamp(RANG, 0, 5)];
}

Fixed CoefVechime(int ANUL)
{
    // Year 0 counts as new, so there is no reduction. An age of 50 to 100 gives 0.85, with both
    // ends included, and 101 gives 0.75.
    const int age = ANUL == 0 ? 0 : AnFiscal - ANUL;
    return age > 100 ? 0.75_fx : age >= 50 ? 0.85_fx : 1;
}

} // namespace zumiro
