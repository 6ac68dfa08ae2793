/*
 * Tests the export of patrimony data to an XML file, from the menu entry through the declarant's
 * window to the bytes on disk. Helpers fill the register with a person and a company whose values
 * exercise the format, and exportTo runs one export and returns the messages. One test compares
 * the result with a stored file, one feeds in texts that could break the markup and questions the
 * result with xmllint, and one leaves out required data. The office's own details come from
 * settings made in the fixture.
 */
#include "platform/base/dates.h"
#include "register/ui/patrimony/declarant_dialog.h"
#include "tests/app/program.h"
#include "tests/support/taxpayers.h"

namespace zumiro {
namespace {

using testing::HasSubstr;
using testing::Not;

struct PatrimonyXml : testing::Test, test::Program {
    const QString path = scratch("P2000.xml");

    PatrimonyXml()
    {
        settings.set("CUILab", "4455");
        settings.set("JudetulLab", "ALBA");
        settings.set("LocalitateaLab", "CENTRU");
    }

    /// Gives the messages.
    std::string exportTo(const QStringList& chosen, const std::function<void(TANAFF&)>& script)
    {
        clerk.expect<TANAFF>(script);
        clerk.pick(chosen);
        click("XMLPatrimVenANAF1");
        return clerk.said();
    }

    // The lower case and stray blanks are deliberate: the first name must be remembered as ANA
    // MARIA, which the first test checks.
    static void declare(TANAFF& w) { test::typeKeys(w, "popa\n ana  maria\ninspector\n"); }
    // Vehicle dates are kept as whole day numbers, unlike DATAIN of a building, which is a QDate.
    static int day(int year, int month, int date) { return int(dayNumber(QDate(year, month, date))); }

    static Pag1 vineyard(Fixed hectares)
    {
        Pag1 page;
        page.L[2][1] = hectares;
        return page;
    }

    // Adds a taxpayer with land, a building and two vehicles. The diacritic in the name, the blank
    // before DACIA and the long NrActD with an ampersand exercise how texts are written. The
    // second vehicle has nothing but a type, and the second Pag2 is left blank.
    void addPerson()
    {
        Gospodar person = test::household("10", "ALFA BETA ŞTEFAN");
        person.CNP = "150";
        person.SCCLAD = 50;
        person.SCTI = 40;
        person.SCTE = 10;
        person.SCAUTO = 25;
        Pag2 house = test::house(85.5_fx);
        house.IDCLAD = 31;
        house.DATAIN = QDate(2010, 1, 2);
        test::addFile(*this, person, vineyard(0.5_fx), Pag4{.CC = {300}}, house, Pag2{},
                      AutoDet{.IDDETA = 21,
                              .TipAuto = "Autoturism cu capacitate <= 1600 cmc",
                              .Marca = " DACIA",
                              .Capacit = 1390,
                              .Serie = "S1",
                              .SerieM = "M1",
                              .DataDob = day(2020, 3, 4),
                              .NrActD = "1234567890123456789&cut",
                              .NrActV = "not sold"},
                      AutoDet{.IDDETA = 23, .TipAuto = "Caruta"});
    }

    // Adds a legal person, whose name holds ampersands that XML needs escaped. Unlike the person's
    // car, the tractor has both DataOut and NrActV.
    void addCompany()
    {
        Pag2 shop = test::house(40);
        shop.IDCLAD = 32;
        shop.TIPC = "N";
        shop.DESTINATIE = 3;
        shop.CODMAT = 1;
        shop.ANUL = 1990;
        shop.VALOAREN = 7000.5_fx;
        Pag4 forest;
        forest.AL[6][5] = 0.0001_fx;
        test::addFile(*this,
                      {.SATUL = "LUNCA",
                       .ROL = "9",
                       .NUMEP = "A & B & C SRL",
                       .CNP = "77",
                       .STRADA = "MORII",
                       .TIP = "JURIDICA",
                       .SCTE = 30},
                      shop, forest,
                      AutoDet{.IDDETA = 22,
                              .TipAuto = "Tractor",
                              .DataOut = day(2027, 2, 3),
                              .DataInstr = day(2027, 2, 1),
                              .NrActV = "V5"});
    }
};

TEST_F(PatrimonyXml, ASmallTownMatchesTheExpectedFile)
{
    addPerson();
    addCompany();
    // These three have no fiscal code. Rolls 3 and 4 own something and must appear in the list of
    // those left out, while roll 5 has a blank building page and must not.
    test::addFile(*this, test::household("3", "FARA COD"), test::house(10), vineyard(1));
    test::addFile(*this, test::household("4", "FARA COD"), AutoDet{.TipAuto = "Tractor"});
    test::addFile(*this, test::household("5", "FARA AVERE"), Pag2{});

    EXPECT_THAT(exportTo({path}, declare), HasSubstr("s-a facut cu succes!"));
    const QByteArray expected = os::readFile(test::sourcePath("tests/app/patrimony_expected.xml"));
    // The expected file is kept with plain line feeds, whereas the export writes CR LF.
    EXPECT_EQ(os::readFile(path).toStdString(), QByteArray(expected).replace("\n", "\r\n").toStdString());
    EXPECT_EQ(os::readFile(opened.last()), "ROL-uri fara CNP/CUI excluse din raport\r\n" +
                                               QByteArray(39, '*') + "\r\n \r\nROL : 4\r\nROL : 3\r\n");

    // The declarant is remembered, and the list is shown also when the file is not saved.
    const auto initial = [](TANAFF& w) {
        EXPECT_EQ(test::textOf(w, "PrenumeD"), "ANA MARIA");
        test::click(w, "Initial");
        test::click(w, "MemoBut");
    };
    // Cancelling the save is not an error, so nothing is said. The next call fails because its
    // folder does not exist.
    EXPECT_EQ(exportTo({}, initial), "");
    EXPECT_THAT(exportTo({scratch("absent/P2000.xml")}, initial), Not(HasSubstr("succes")));
    EXPECT_THAT(exportTo({path}, initial), HasSubstr("succes"));
    // Nothing is taken out of opened in this test: the first export added one list, and the
    // cancelled, failed and repeated ones added three more.
    EXPECT_EQ(opened.size(), 4);
    EXPECT_EQ(os::readFile(path).count("Rec=\"0\""), 6);
    EXPECT_FALSE(os::readFile(path).contains("Data_modif"));
}

TEST_F(PatrimonyXml, HostileTextsAndSharedRollsLeaveItWellFormed)
{
    // Mixes markup characters, a control character that XML 1.0 forbids, the end of a CDATA
    // section and letters outside ASCII. The settings also get U+FFFF, which is forbidden too.
    const QString evil = "<\"&'\x01>]]>ă€";
    for (const char* name : {"CUILab", "JudetulLab", "LocalitateaLab", "TEZ2"})
        settings.set(name, evil + QChar(0xFFFF));
    Pag2 house = test::house(10);
    house.ZONA = "<";
    // The two files differ in TIP alone and share roll, name and code, so their rows could easily
    // be mixed up in the output.
    for (const char* TIP : {"FIZICA", "JURIDICA"})
        test::addFile(
            *this,
            {.SATUL = evil, .ROL = evil, .NUMEP = evil + ' ' + evil, .CNP = evil, .STRADA = evil, .TIP = TIP},
            house, vineyard(1), Pag4{.CC = {300}},
            AutoDet{.TipAuto = "Tractor",
                    .Marca = evil,
                    .Serie = evil,
                    .SerieM = evil,
                    .NrActD = evil + evil + evil,
                    .DataInstr = 1,
                    .NrActV = evil});
    exportTo({path}, [](TANAFF& w) { test::typeKeys(w, "<a\n\"b\n&c\n"); });

    // xmllint has to parse the whole file before it can answer, so a malformed file gives no value
    // and the comparison fails. The tool must be installed where the tests run.
    const auto ask = [&](const QString& query) {
        return test::outputOf("xmllint", {"--xpath", query, path}).trimmed();
    };
    // The forbidden control character is dropped, and the remaining characters come back unchanged
    // once parsed.
    EXPECT_EQ(ask("string(//@Marca_auto)"), "<\"&'>]]>ă€");
    // Each file must have a Teren element of its own with four children, which makes 2. One merged
    // element with eight children would give 0.
    EXPECT_EQ(ask("count(/*/*[local-name()='Teren'][count(*)=4])"), "2") << "each file's land stays together";
}

TEST_F(PatrimonyXml, NeedsTheFiscalCodeAndTheWholeDeclarant)
{
    // Blanks alone do not count as a first name, so the window points at the field with a balloon.
    clerk.expect<TANAFF>([&](TANAFF& w) {
        test::typeKeys(w, "popa\n  \ninspector\n");
        EXPECT_EQ(clerk.balloon(), "PrenumeD: Lipseste Prenumele declarantului!");
    });
    click("XMLPatrimVenANAF1");
    // No handler is queued for this second click: without the fiscal code the export must stop
    // before it asks for the declarant.
    settings.set("CUILab", "");
    click("XMLPatrimVenANAF1");
    EXPECT_THAT(clerk.said(), HasSubstr("Nu ati trecut CUI-ul la Administrare!"));
}

} // namespace
} // namespace zumiro
