/*
 * Turns rows of the agricultural register into rows of a taxpayer file: a household and its volume
 * into a Gospodar, land into Pag1 and Pag4, a building into Pag2. The land functions find the
 * column of the zone, turn square metres into hectares and lay the areas out through
 * extravilanRows and intravilanRows. Those two only regroup categories, so they work in whichever
 * unit they are given.
 */
#include "register/rules/agriculture/conversion.h"

#include "core/rules/setting_keys.h"
#include "core/rules/taxes.h"
#include "platform/base/code_page.h"
#include "platform/base/error.h"
#include "register/rules/buildings.h"

#include <map>

namespace zumiro {
namespace {

constexpr int longestLocality = 32;
constexpr int longestRoll = 9;

/// As the table will hold it, so that the next import finds the file again.
QString asStored(const QString& text, int length)
{
    // The text is cut before its trailing spaces are dropped, so that a space left at the cut goes
    // too.
    const CodePage& codePage = CodePage::windows1250();
    QString stored = codePage.decode(codePage.encode(text.left(length)));
    while (stored.endsWith(' '))
        stored.chop(1);
    return stored;
}

/// Each area is first rounded to whole square metres, an exact half to the even number.
RaLand::Areas inHectares(RaLand::Areas areas)
{
    // 2.5 becomes 2 and 3.5 becomes 4. The whole square metres are then taken as raw units, of
    // which a hectare has 10'000, so 2500 gives 0.25.
    for (Fixed& area : areas) {
        const bool halfAboveEven = (area - area.truncated()).abs() == 0.5_fx && area.whole() % 2 == 0;
        area = Fixed::fromRaw((halfAboveEven ? area : area.rounded()).whole());
    }
    return areas;
}

std::size_t columnOfZone(const QString& zone, std::size_t columns)
{
    // A is column 0 and b is column 1. An empty or longer text takes the number of columns, and a
    // character before A wraps round to a huge number, so the one test below refuses them all.
    const std::size_t column = zone.size() == 1 ? zone.front().toUpper().unicode() - u'A' : columns;
    if (column >= columns)
        throw Error(QString("Zona \"%1\" nu este corecta!\nVerificati zonele la Administrare.").arg(zone));
    return column;
}

} // namespace

Gospodar importedTaxpayer(const RaHousehold& household, const RaVolume& volume)
{
    const int type = volume.TIPRA;
    // This must come before the type less 1 is used as an index into NR and STRADA.
    if (type < 1 || type > 4)
        throw Error(QString("Volumul %1 din localitatea %2 are un tip necunoscut: %3!")
                        .arg(QString::number(volume.IDVOL), volume.LOCALIT, QString::number(type)));
    // A long roll number is refused because cutting could make two of them the same. The locality
    // is simply cut.
    if (household.ROL.size() > longestRoll)
        throw Error(QString("ROL-ul %1 din localitatea %2 are mai mult de %3 caractere!")
                        .arg(household.ROL, volume.LOCALIT, QString::number(longestRoll)));

    // Types 1 and 2 are natural persons; types 3 and 4 are companies, named in NUME3 and NUME4.
    const bool natural = type <= 2;
    const QString& companyName = type == 3 ? household.NUME3 : household.NUME4;
    const QString houseNumber = household.NR[type - 1].trimmed();
    return {.SATUL = asStored(volume.LOCALIT, longestLocality),
            .ROL = asStored(household.ROL, longestRoll),
            .NUMEP = natural ? household.NUME1 : companyName,
            .CNP = natural ? household.CNP1 : household.NUIR,
            .STRADA = household.STRADA[type - 1].trimmed(),
            .ADRESA = houseNumber.isEmpty() ? QString() : "nr." + houseNumber,
            .TIP = natural ? QStringLiteral("FIZICA") : QStringLiteral("JURIDICA"),
            .NOTAX = QStringLiteral("NU")};
}

QString VerificaROLDublate(std::span<const Gospodar> taxpayers)
{
    // Locality and roll form the key together, so the same roll in two localities is no duplicate.
    // The message counts such pairs and not files: three files on one pair count as 1.
    std::map<std::pair<QString, QString>, int> counts;
    for (const Gospodar& taxpayer : taxpayers)
        ++counts[{taxpayer.SATUL, taxpayer.ROL}];
    std::erase_if(counts, [](const auto& entry) { return entry.second == 1; });
    if (counts.empty())
        return {};

    const auto& [locality, ROL] = counts.begin()->first;
    return QString("Exista in baza RA %1 de ROL-uri dublate!!\nDe exemplu, localitatea %2 ROL %3!\n"
                   "Corectati in RA si mai reveniti!")
        .arg(QString::number(counts.size()), locality, ROL);
}

std::array<Fixed, 8> intravilanRows(const RaLand::Areas& INTRA)
{
    // The yards have no row here, because they belong in CC.
    return {INTRA[1] + INTRA[9], INTRA[2], INTRA[3], INTRA[5], INTRA[8], INTRA[15], INTRA[12], INTRA[16]};
}

std::array<Fixed, 11> extravilanRows(const RaLand::Areas& EXTRA)
{
    // Categories 4 and 7 include those subtracted from them: 3 ha in 4, with 2 in 5 and 0.5 in 6,
    // leave 0.5 of young vineyards. The order is that of the rows of Pag1::L.
    return {
        EXTRA[1] + EXTRA[9],            // arable
        EXTRA[2] + EXTRA[3],            // pastures and meadows
        EXTRA[5],                       // bearing vineyards
        EXTRA[4] - EXTRA[5] - EXTRA[6], // young vineyards
        EXTRA[8],                       // bearing orchards
        EXTRA[7] - EXTRA[8],            // young orchards
        EXTRA[11],                      // forest
        EXTRA[14],                      // built on
        EXTRA[15],                      // unproductive
        0,                              // waters
        EXTRA[16],                      // fish farms
    };
}

Pag1 importedExtravilan(const RaLand& land, const QString& zone)
{
    Pag1 page;
    const std::size_t column = columnOfZone(zone, page.L.front().size());
    for (int row = 0; const Fixed area : extravilanRows(inHectares(land.EXTRA)))
        page.L[row++][column] = area;
    return page;
}

Pag4 importedIntravilan(const RaLand& land, const QString& zone)
{
    Pag4 page;
    const std::size_t column = columnOfZone(zone, page.CC.size());
    // The yards stay in square metres and are not rounded, unlike the rows of AL.
    page.CC[column] = land.INTRA[raYards];
    for (int row = 0; const Fixed area : intravilanRows(inHectares(land.INTRA)))
        page.AL[row++][column] = area;
    return page;
}

Pag2 importedBuilding(const RaBuilding& building, const DefZone& zone)
{
    static const QString yes = "DA", no = "NU";
    // A and B are dwellings, C and D annexes; A and C are of concrete or brick.
    const QString code = building.TIP.leftJustified(3);
    const QDate lastYearsEnd = PrimaZiAn().addDays(-1);
    // A TIP of "C 1" gives destination 2, material 0 and CUUTIL "DA". A rank that is not in
    // rankNames is found at -1, which is raised to 0.
    return {.APT8 = no,
            .TIPC = QStringLiteral("R"),
            .ACTAGR = no,
            .DATAEVAL = lastYearsEnd,
            .DESTINATIE = code[0] >= u'C' ? 2 : 1,
            .ZONA = zone.ZONA,
            .RANG = std::max(0, int(rankNames.indexOf(zone.RANG))),
            .SUPRAFD = building.SUPRAF,
            .ANUL = building.ANULT,
            .CODMAT = code[0] == u'A' || code[0] == u'C' ? 0 : 1,
            .CUUTIL = code[2] == u'1' ? yes : no,
            .DATADOB = lastYearsEnd,
            .DATAIN = lastYearsEnd,
            .DATAVANZ = notSold,
            .DATAOUT = notSold};
}

} // namespace zumiro
