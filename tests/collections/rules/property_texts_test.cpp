/*
 * Checks the wording describeProperty produces for a taxpayer's buildings and vehicles. The result
 * holds choices, which include sold property, and separate texts for the certificate, which leave
 * it out. Each building case starts from one common row, changes a few fields and compares the
 * beginning of both texts. The taxable value inside them is computed by CalcImpozitCladire from
 * the same row and settings, so the expected wording does not depend on the valuation.
 */
#include "collections/rules/certificate/property_texts.h"
#include "register/rules/building_tax.h"

#include <gmock/gmock.h>

namespace zumiro {
namespace {

using testing::ElementsAre;

constexpr bool person = true;
constexpr bool company = false;

Settings rates()
{
    Settings settings;
    // The first entry spells out std::pair so that the list's type can be deduced; the braced
    // entries after it rely on that.
    for (const auto& [name, value] :
         {std::pair{"CotaCRPF", "0.1"}, {"CotaCNPF", "0.7"}, {"CotaCRPJ", "0.2"}, {"CotaCNPJ", "1.3"}})
        settings.set(name, value);
    return settings;
}

/// 120.50 mp of brick from 1990, in zone A.
Pag2 building(const std::function<void(Pag2&)>& change)
{
    // A DATAOUT in 1900 leaves the building in the taxpayer's hands, and CODMAT is left at its
    // default, which reads as concrete or burnt brick.
    Pag2 row{.TIPC = "R",
             .DATAEVAL = QDate(2000, 1, 1),
             .DESTINATIE = 1,
             .ZONA = "A",
             .RANG = 1,
             .SUPRAFD = 120.5_fx,
             .ANUL = 1990,
             .CUUTIL = "DA",
             .DATAIN = QDate(2010, 1, 1),
             .DATAOUT = QDate(1900, 1, 1)};
    // The change runs last, so a case can override any field of the common row.
    change(row);
    return row;
}

TEST(PropertyTexts, NameEachBuildingByItsUseDestinationAndMaterial)
{
    const struct {
        const char* name;
        bool naturalPerson;
        std::function<void(Pag2&)> change;
        /// V stands for the taxable value.
        const char* choice;
        // Null where only the choice is checked.
        const char* inCertificate;
    } cases[] = {
        {"a brick dwelling", person, [](Pag2&) {},
         "cladire rezidentiala cu destinatia cladire de locuit, din anul 1990, din beton/caramida arsa, "
         "avand suprafata construita desfasurata de 120.50 mp si valoarea impozabila de V lei",
         "Cladire rezidentiala cu destinatia cladire de locuit, din anul 1990, beton, caramida arsa sau orice "
         "material rezultat prin tratament termic/chimic, avand suprafata construita desfasurata de 120.50 mp "
         "si valoarea impozabila de V lei"},
        {"a wooden annex at an address", person,
         [](Pag2& b) {
             b.CODMAT = 1;
             b.DESTINATIE = 2;
             // The surrounding spaces must disappear from both texts. The choice puts the address
             // after the kind of building, the certificate at the very end.
             b.ADRESA = " Morii 3 ";
         },
         "cladire rezidentiala, adresa Morii 3, cu destinatia cladire-anexa, din anul 1990, din lemn/caramida "
         "nearsa, avand suprafata construita desfasurata de 120.50 mp si valoarea impozabila de V lei",
         "Cladire rezidentiala cu destinatia cladire-anexa, din anul 1990, lemn, piatra naturala, valatuci, "
         "caramida nearsa sau orice material netratat termic/chimic, avand suprafata construita desfasurata "
         "de 120.50 mp si valoarea impozabila de V lei situata in Morii 3"},
        {"lived in under the roof", person, [](Pag2& b) { b.DESTINATIE = 3; },
         "cladire rezidentiala cu destinatia mansarda/subsol locuit, din anul 1990", nullptr},
        {"not lived in under the roof", person, [](Pag2& b) { b.DESTINATIE = 4; },
         "cladire rezidentiala cu destinatia mansarda/subsol nelocuit, din anul 1990", nullptr},
        {"an unknown destination", person, [](Pag2& b) { b.DESTINATIE = 5; },
         "cladire rezidentiala, din anul", "Cladire rezidentiala, din anul"},
        {"a company's dwelling", company, [](Pag2&) {},
         "cladire rezidentiala cu destinatia cladire de locuit cu valoarea impozabila de V lei",
         "Cladire rezidentiala cu destinatia cladire de locuit cu valoarea impozabila de V lei"},
        {"a mixed shop", person,
         [](Pag2& b) {
             // A mixed non-residential building gets the short wording even for a person, without
             // year, material or area, and the certificate also drops the destination.
             b.TIPC = "N";
             b.MIXTA = "X";
         },
         "cladire mixta nerezidentiala cu destinatia cladire de locuit cu valoarea impozabila de V lei",
         "Cladire mixta nerezidentiala cu valoarea impozabila de V lei"},
    };
    const Settings settings = rates();
    for (const auto& c : cases) {
        const Pag2 row = building(c.change);
        // The replacement below is case-sensitive and hits each capital V, so the expected texts
        // must contain no other one.
        const QString V = CalcImpozitCladire(row, c.naturalPerson, settings).VALIMPOZ.toString(2);
        const PropertyTexts texts = describeProperty({.buildings = {row}}, c.naturalPerson, settings);
        // The building's text is read at index 1, so a wrong size has to stop the test before that
        // access.
        ASSERT_EQ(texts.choices.size(), 2) << c.name;
        EXPECT_TRUE(texts.choices[1].startsWith(QString(c.choice).replace("V", V)))
            << c.name << ": " << texts.choices[1].toStdString();
        if (c.inCertificate) {
            // On an empty list value(0) yields an empty string, so a missing text fails the check
            // instead of reading out of bounds.
            EXPECT_TRUE(texts.buildings.value(0).startsWith(QString(c.inCertificate).replace("V", V)))
                << c.name << ": " << texts.buildings.value(0).toStdString();
        }
    }
}

TEST(PropertyTexts, OfferSoldPropertyButLeaveItOutOfTheCertificate)
{
    // Unlike the 1900 of the common row, a date in 1910 counts as sold.
    Pag2 sold = building([](Pag2& b) { b.DATAOUT = QDate(1910, 1, 1); });
    // The car tests trimming and the singular, and has no capacity or serial numbers, whose
    // phrases must then be left out. The bus is sold through DataOut. The last vehicle has a blank
    // type and appears in neither list, although its make is filled in.
    const std::vector<AutoDet> vehicles = {
        {.TipAuto = " Autoturisme ", .Marca = "DACIA", .Combus = "benzina", .Euro = 4, .AnulF = 2010},
        {.TipAuto = "Autobuze",
         .Combus = "motorina",
         .Inmatric = 2,
         .Capacit = 9000,
         .Serie = "S1",
         .SerieM = "M1",
         .DataOut = 100},
        {.TipAuto = " ", .Marca = "FARA TIP"},
    };
    const PropertyTexts texts =
        describeProperty({.buildings = {sold}, .vehicles = vehicles}, person, rates());
    EXPECT_THAT(texts.buildings, ElementsAre());
    // Skips the first two choices, the second being the sold building, which is still offered.
    EXPECT_THAT(
        texts.choices.mid(2),
        ElementsAre("Autoturism marca DACIA combustibil: benzina anul fab. 2010",
                    "Autobuze combustibil: motorina capacitate 9000 cmc serie sasiu S1 serie motor M1"));
    // The sold bus is missing here, and the car gains its EURO class and registration status,
    // which the choice does not mention.
    EXPECT_THAT(
        texts.vehicles,
        ElementsAre("Autoturism marca DACIA combustibil benzina EURO 4, neinmatriculat, anul fab. 2010"));
}

} // namespace
} // namespace zumiro
