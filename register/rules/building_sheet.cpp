/*
 * Writes out, line by line, how a building's tax came about. buildingTaxSheet has
 * CalcImpozitCladire do the calculation, then picks one of four layouts by the use of the building
 * and the kind of owner. The layouts print the finished figures of BuildingTax and look up a few
 * factors again, with the same functions that the calculation used. A change to a formula or to a
 * fixed percent in the calculation therefore has to be repeated in the texts here.
 */
#include "register/rules/building_sheet.h"

#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "platform/base/dates.h"
#include "register/rules/building_tax.h"
#include "register/rules/buildings.h"

namespace zumiro {
namespace {

const QString blank = QStringLiteral(" ");
const QString stars(67, '*');

// Rounds for display only, so multiplying the printed factors by hand can give a slightly
// different result from the one printed.
QString twoDecimals(const Fraction& value)
{
    return value.rounded(2).toString(2);
}

// Also for display only: 2677 X 0.75 = 2007.75 lei per square metre appears as 2008, while the tax
// uses the exact figure.
QString noDecimals(const Fraction& value)
{
    return value.rounded().toString();
}

// Collects the lines for one building. It refers to the caller's building and settings, so it must
// not outlive them, and tax is complete before the first line is written.
struct BuildingSheet {
    const Pag2& building;
    const Settings& settings;
    const BuildingTax tax;
    QStringList lines;

    void IncepeFisaCladire(const Gospodar& owner);
    void dwellingOfPerson();
    void dwellingOfCompany();
    void premisesOfPerson();
    void premisesOfCompany();
    void finalTax();

    Fraction indexing() const { return raisedBy(tax.inflationPercent); }
    // An invalid DATAIN has the year 0 in Qt, so a building without that date counts as owing.
    bool owesThisYear() const { return building.DATAIN.year() < AnFiscal; }
    // Shows the date that the expiry check used, which is evaluationDate's substitute when
    // DATAEVAL is missing.
    QString evaluatedOn() const { return dateText(evaluationDate(building)); }

    void inflationRate()
    {
        if (tax.inflationPercent > 0)
            lines << "Rata inflatiei         : " + twoDecimals(tax.inflationPercent) + " %";
    }

    // Prints the quota as the settings have it. The one applied is tax.quotaPercent, which can
    // differ, as when an expired evaluation puts 5 in its place.
    void councilQuota(const QString& key)
    {
        lines << "Cota stabilita prin H.C.L. = " + twoDecimals(settings.exact(key)) + " %";
    }

    void luxuryTax() { lines << "TaxaLux cf.L.239 pct.51 alin(a)  = " + twoDecimals(tax.luxuryTax); }

    QString areaFactors() const
    {
        // The factors of valueByArea with inflation put in, but without the age, which
        // dwellingOfPerson appends itself. The inflation factor is not cut to two decimals, as
        // 1.0456 shown as 1.05 would no longer match the product.
        return " = " + twoDecimals(building.SUPRAFD) + " X " + noDecimals(ValoareMpCladire(building)) +
               " X " + indexing().toString(14) + " X " +
               twoDecimals(CoefZonaRang(building.ZONA, building.RANG));
    }

    void valueTimesQuota()
    {
        // taxAtQuota() does not contain the MajHCL increase, so premisesOfCompany prints that step
        // after this one.
        lines << blank << "Calculul impozitului : ValoareImpozabila X Cota% ="
              << " = " + twoDecimals(tax.value) + " X " + twoDecimals(tax.quotaPercent) +
                     " / 100 = " + twoDecimals(tax.taxAtQuota()) + " lei"
              << blank;
    }
};

void BuildingSheet::IncepeFisaCladire(const Gospodar& owner)
{
    lines << "FISA DE CALCUL CLADIRE" << QString(23, '*') << blank << owner.SATUL
          << "ROL: " + owner.ROL + " - " + owner.NUMEP << blank;
}

// This layout always values by area and is the only one that reduces for age. tax.value already
// contains inflation and age, so it is printed as the result of the product, not as one of its
// factors.
void BuildingSheet::dwellingOfPerson()
{
    const Fixed perSquareMetre = ValoareMpCladire(building);
    const Fixed age = CoefVechime(building.ANUL);
    const QString value = twoDecimals(tax.value);
    const QString quota = twoDecimals(tax.quotaPercent);
    const QString atQuota = twoDecimals(tax.taxAtQuota());

    lines << "Tip persoana           : FIZICA"
          << "Tip cladire            : REZIDENTIALA";
    inflationRate();
    // A year of 0 is marked with question marks; CoefVechime then returns 1, which means no
    // reduction.
    lines << "Suprafata              : " + twoDecimals(building.SUPRAFD) + " mp"
          << "Destinatia cladirii    : " + destinationText(building)
          << "Cod material           : " + materialText(building)
          << "Cu toate utilitatile   : " + building.CUUTIL << "Situata in Zona        : " + building.ZONA
          << "                Rangul    : " + QString::number(building.RANG)
          << "Anul terminarii constructiei : " + QString::number(building.ANUL) +
                 (building.ANUL == 0 ? " ????" : "")
          << blank << "Coeficient cf.L.239/2025 pct.28   = " + noDecimals(perSquareMetre);
    if (tax.inflationPercent > 0)
        lines << "  corectat cu Rata inflatiei  = " + twoDecimals(perSquareMetre * indexing());
    // CoefVechime gives the part that remains, so 0.85 is shown as a reduction of 15%.
    lines << "Coeficient reducere dupa vechime cf.OUG 9/2026 art.VII alin.3"
          << "   - vechime : " + QString::number(AnFiscal - building.ANUL) + " ani"
          << "   - coeficient de reducere = " + noDecimals((1 - age) * 100) + "%" << blank << blank
          << "Coeficient cf.Art.457 alin(6)    = " + twoDecimals(CoefZonaRang(building.ZONA, building.RANG));
    luxuryTax();
    // The luxury tax is added after the quota, and the sum is not yet rounded to the amount
    // charged; finalTax prints that one.
    lines << blank << blank
          << "Calculul valorii impozabile : Suprafata X CoefArt457alin2 X (1+RataInflatiei/100) * "
             "CoefArt457alin6  X (1-CoefVechime/100) ="
          << areaFactors() + " X " + twoDecimals(age) + " = " + value + " lei" << blank
          << "Cota stabilita prin H.C.L.       = " + quota + " %"
          << "IMPOZIT CALCULAT : ValoareImpozabila X CotaHCL = " + value + " X " + quota +
                 " / 100 = " + atQuota + " lei"
          << "Taxa de lux    = " + twoDecimals(tax.luxuryTax) + " lei."
          << "IMPOZIT CU TAXA DE LUX : IMPOZIT CALCULAT + TAXA DE LUX = " + atQuota + " + " +
                 twoDecimals(tax.luxuryTax) + " = " + twoDecimals(tax.exactTax) + " = lei"
          << blank;
    finalTax();
}

// Starts from VALOAREJR instead of the area. The corrected value is printed even when no inflation
// applies.
void BuildingSheet::dwellingOfCompany()
{
    lines << "Tip persoana           : JURIDICA"
          << "Tip cladire            : REZIDENTIALA"
          << "Valoare evaluata   = " + twoDecimals(building.VALOAREJR) + " lei";
    inflationRate();
    lines << "Valoare evaluata corectata cu Rata inflatiei  = " + twoDecimals(tax.value) + " lei";
    councilQuota("CotaCRPJ");
    lines << "Data evaluarii           = " + evaluatedOn()
          << "Data expirarii evaluarii = " + dateText(tax.evaluationExpiry);
    // The 5% is fixed text and has to agree with expiredLegalPercent. The product below takes its
    // quota from tax, so it uses 5 already.
    if (tax.evaluationExpired)
        lines << " - Evaluare expirata! Cota devine 5%  cf. Art.460 Alin.(8)";
    luxuryTax();
    lines << blank << "Calculul impozitului : ValoareEvaluata X Cota + TaxaLux = "
          << twoDecimals(tax.value) + " X " + twoDecimals(tax.quotaPercent) + " / 100 + " +
                 twoDecimals(tax.luxuryTax) + " = " + twoDecimals(tax.exactTax) + " lei"
          << blank;
    finalTax();
}

void BuildingSheet::premisesOfPerson()
{
    // The corrected evaluation is worked out here, because tax.value holds the value by area once
    // the evaluation has expired.
    lines << "Tip persoana           : FIZICA"
          << "Tip cladire            : NEREZIDENTIALA"
          << "Data evaluarii     = " + evaluatedOn() << "Rata inflatiei     = " + tax.inflationExplained
          << "Valoare evaluata   = " + twoDecimals(building.VALOAREN) + " lei"
          << " corectie cu Rata inflatiei = " + twoDecimals(building.VALOAREN * indexing()) + " lei";
    councilQuota("CotaCNPF");
    if (tax.evaluationExpired) {
        // The 2% has to agree with expiredNaturalPercent. The value by area has no reduction for
        // age here, so areaFactors() is the whole product.
        lines << "Cladire neevaluata in ultimii 5 ani."
              << "  - Cota devine cf.Art.458 alin(4) = 2%"
              << "    si Valoarea impozabila se calculeaza cf.Art.457 :"
              << "Suprafata X CoefArt457alin2 X (1+RataInflatiei/100) X CoefArt457alin6 ="
              << areaFactors() + " = " + twoDecimals(tax.value) + " lei";
    } else {
        lines << "Cladire evaluata in ultimii 5 ani.";
    }
    valueTimesQuota();
    finalTax();
}

void BuildingSheet::premisesOfCompany()
{
    const Fraction increase = settings.exact("MajHCL");
    if (increase > 0)
        lines << "Majorare conf.H.C.L.   : " + twoDecimals(increase) + " %";
    // tax.value can be printed directly, since for a company it stays VALOAREN with inflation even
    // after expiry.
    lines << "Tip persoana           : JURIDICA"
          << "Tip cladire            : NEREZIDENTIALA"
          << "Data evaluarii         = " + evaluatedOn()
          << "Rata inflatiei         : " + tax.inflationExplained
          << "Valoare evaluata   = " + twoDecimals(building.VALOAREN) + " lei"
          << " corectata cu Rata inflatiei  = " + twoDecimals(tax.value) + " lei";
    councilQuota("CotaCNPJ");
    if (tax.evaluationExpired) {
        lines << "Cladire neevaluata in ultimii " + settings.text("EvalPJAni") + " ani."
              << "  - Cota devine cf.Art.460 alin(8) = 5%";
    } else {
        lines << "Cladire evaluata in ultimii 5 ani.";
        // Asked only while the evaluation is valid, as in nonResidentialOfCompany: after expiry
        // the quota is 5% even with agricultural activity.
        if (building.ACTAGR == u"DA")
            lines << "Se desfasoara activitati agricole :"
                  << "  - Cota devine cf.Art.460 alin(3) = 0.4%";
    }
    valueTimesQuota();
    // finalTax prints nothing for a building that does not owe this year, so the increase leading
    // up to it is left out as well. With 1000 lei at the quota and an increase of 10%, exactTax is
    // 1100.
    if (increase > 0 && owesThisYear()) {
        lines << "Se aplica Majorare cf.H.C.L. " + twoDecimals(increase) + " %"
              << "IMPOZIT : Impozit Calculat X " + raisedBy(increase).toString() + " = " +
                     twoDecimals(tax.exactTax);
    }
    finalTax();
}

void BuildingSheet::finalTax()
{
    if (owesThisYear())
        lines << "IMPOZIT FINAL (stabilit prin rotunjire) = " + tax.IMPOZIT.toString() + " lei" << stars;
}

} // namespace

QStringList buildingTaxSheet(const Gospodar& owner, const Pag2& building, const Settings& settings)
{
    const bool person = isNaturalPerson(owner);
    BuildingSheet sheet = {building, settings, CalcImpozitCladire(building, person, settings)};
    sheet.IncepeFisaCladire(owner);
    switch (buildingUse(building)) {
    case BuildingUse::Residential: person ? sheet.dwellingOfPerson() : sheet.dwellingOfCompany(); break;
    case BuildingUse::NonResidential: person ? sheet.premisesOfPerson() : sheet.premisesOfCompany(); break;
    // No tax is calculated for an unknown use, so the sheet has just its heading, and the closing
    // note if the building was acquired this year.
    case BuildingUse::Unknown: break;
    }
    if (building.DATAIN.year() == AnFiscal)
        sheet.lines << blank << "CONSTRUCTIA ESTE DOBANDITA IN ANUL CURENT."
                    << "Valoare Impozit = 0" << stars;
    return sheet.lines;
}

} // namespace zumiro
