/*
 * Checks the audit annexes and the tax register by what they finally say. The `Audit` tests set up
 * the small town in the database, have the papers written to a scratch folder and compare the
 * lines read back; the `VehicleAnnex` tests call the rules directly on records in memory. Text
 * annexes are written again at each reading, workbooks only while the folder is empty, so data and
 * settings must be in place before the first call of `workbook`. Some amounts are checked across
 * two papers, such as the 1286 lei owed in both the register and A11.
 */
#include "collections/rules/receipt.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "enforcement/rules/audit/property_annexes.h"
#include "enforcement/rules/audit/vehicle_annex.h"
#include "enforcement/rules/audit/vehicle_denominations.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"
#include "register/rules/vehicle_tax.h"
#include "register/rules/vehicle_types.h"
#include "register/store/assessment.h"
#include "tests/enforcement/small_town.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

#include <QDir>

#include <gmock/gmock.h>

namespace zumiro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// The matchers for the start and end of a line work on std::string, which a failed test also
// prints readably.
Lines plain(const QStringList& rows)
{
    Lines lines;
    for (const QString& row : rows)
        lines.push_back(row.toStdString());
    return lines;
}

// Text that is no number counts as 0, so blank cells can be summed with the rest.
Lei amountOf(const QString& text)
{
    return Fixed::parse(QStringView(text)).value_or(0);
}

struct Audit : testing::Test, test::SmallTown {
    Audit()
    {
        // The names of the text annexes end in this code, and `textAnnex` opens them by it.
        settings.set("CUILab", "42");
        os::makeFolder(folder);
    }

    /// The fields of each line of a text annex, without the headings.
    std::vector<QStringList> textAnnex(const QString& name)
    {
        writeTextAnnexes(session, folder, today, quiet);
        const QByteArray bytes = os::readFile(folder + '/' + name + "_2027_42.tsv");
        std::vector<QStringList> lines;
        // The last line also ends in "\r\n"; without cutting these two characters the split would
        // give an empty line at the end. `mid(1)` then drops the headings.
        for (const QString& line : CodePage::windows1250().decode(bytes).chopped(2).split("\r\n").mid(1))
            lines.push_back(line.split('\t'));
        return lines;
    }

    /// From the roll number on, joined by "|", with amounts in whole lei.
    Lines textLines(const QString& name)
    {
        QStringList lines;
        // The first field is left out, so an expected line does not depend on it. The field
        // indexes of `textAnnex` are therefore one higher than the places in these joined lines.
        for (const QStringList& fields : textAnnex(name))
            lines << fields.mid(1).join('|').replace(".00", "");
        return plain(lines);
    }

    /// The lines of the workbook whose name starts so, without their empty cells when `compact`.
    Lines workbook(const QString& name, bool compact = false)
    {
        // All workbooks are written together at the first call and later calls read the same
        // files. A test that had called `textAnnex` before would find the folder filled and no
        // workbook in it.
        if (QDir(folder).isEmpty())
            writeWorkbookAnnexes(session, folder, quiet);
        // The blank after the name keeps a short name from matching a longer one, as "A1" would
        // match "A10".
        const QString path = folder + '/' + QDir(folder).entryList({name + " *.xls"}).value(0);
        EXPECT_THAT(test::leftoverCells(path), IsEmpty());
        QStringList rows = test::sheetRows(path).mid(3);
        // Without its empty cells a line no longer shows which column a value stands in. Tests
        // that care about the column read the full line.
        for (QString& row : rows)
            row = compact ? row.split('|', Qt::SkipEmptyParts).join('|') : row;
        return plain(rows);
    }

    // Unlike `workbook`, this makes the register anew at each call, so it shows receipts added in
    // the meantime. Only one row of headings is dropped here, against three in the annexes.
    Lines registerLines(PersonType type)
    {
        return plain(test::sheetRows(RegistruPartizi(session, type, today, quiet)).mid(1));
    }

    // The whole amount is current debt: CURENT and TOTAL are equal, and a test that moves money to
    // another part must keep TOTAL in step. IDCHIT follows NR, so two receipts of one number also
    // share their id. Of CODCLAS, A7 shows the whole text and A8 only the 18025000 within it.
    static Chitante receipt(Id IDGOS, const QString& TIP, std::int64_t NR, Lei amount)
    {
        return {.IDCHIT = NR,
                .IDGOS = IDGOS,
                .SERIA = "AB",
                .NR = NR,
                .DATAI = {2027, 5, 3},
                .GRUPA = "Paza",
                .CODCLAS = "21A18025000XXXXX",
                .NUMEP = "X",
                .TIPF = "F",
                .INCANUME = "ANA",
                .CURENT = amount,
                .TOTAL = amount,
                .TIP = TIP};
    }

    // Members are initialised before the body of the constructor runs, so the path is known when
    // the folder is made.
    const QString folder = scratch("Anexe");
    Progress quiet;
};

TEST_F(Audit, TheRegisterSumsEachLevyOfItsTypeOfPerson)
{
    // The 9 and the -9 cancel out, so only the 7 without debit shows, in the "Paza" row. It counts
    // as collected, yet the row still owes its full 110: 90 of the year and 20 of arrears.
    add(receipt(withoutDebit, cashReceipt, 50, 7), receipt(1, compensationNote, 51, 9),
        receipt(1, paymentOrder, 52, -9));

    // Buildings: 200 + 200 + 100 assessed and 100 waived. "Paza": arrears 20 beside the year's 30 + 60.
    EXPECT_THAT(
        registerLines(PersonType::Any),
        ElementsAre("1|Amenzi|-|||||300|-150|0||||||0||0||150||||150",
                    "2|Impozit pe cladiri|-|-150|100|10|600||-100|9|90|10||||0||90|90|250|19||100|369",
                    "3|Impozit pe mijloace de transport|-||200|20|1060|||6|500||200||26|26||726||560||||560",
                    "4|Impozit pe teren extravilan|-|-100|||120|100|-30|2||||||0||0||150|2|-60||92",
                    "5|Impozit pe teren intravilan|-|||||||0||||||0||0||||||0",
                    "6|PSI|-||5|||||0||||||0||0|||||5|5", "7|Paza|-||20||90|||0||||||0|7|7|7|90|||20|110",
                    "||TOTAL|-250|325|30|1870|400|-280|17|590|10|200|0|26|26|7|823|97|1200|21|-60|125|1286"));

    // The registers by type of person share out the one above: 726 + 97 is its 823 collected, and
    // 560 + 726 is its 1286 still owed.
    const Lines companies = registerLines(PersonType::Legal);
    EXPECT_THAT(companies, Contains(StartsWith("2|Impozit pe mijloace de transport|0704.J||200|20|1000|")));
    EXPECT_THAT(companies.back(), EndsWith("|0|726|0|560|0|0|0|560"));
    const Lines persons = registerLines(PersonType::Natural);
    EXPECT_THAT(persons, Contains(StartsWith("2|Impozit pe cladiri|0701.F|")));
    EXPECT_THAT(persons.back(), EndsWith("|7|97|97|640|21|-60|125|726"));
}

TEST_F(Audit, EveryLineOfA11AddsUp)
{
    add(receipt(withoutDebit, cashReceipt, 50, 7));
    const auto lines = textAnnex("A11");
    // Four taxes for each of six taxpayers, four fees and fines, and the receipt without debit.
    ASSERT_EQ(lines.size(), 6 * 4 + 4 + 1);
    Lei due;
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join('|').toStdString());
        // Stops the test before `column` could index past the end of a short line.
        ASSERT_EQ(line.size(), 30);
        // Columns are numbered from 1, as on the annex, while the fields count from 0. For the
        // vehicles of AGRO SRL, column 9 is 200 + 1000 + 0 - 0 = 1200, column 18 is 700, and
        // column 27 is the 500 between them; the penalties go the same way, 20 + 0 + 6 = 26 in
        // column 14, all paid in column 23, so 0 in column 28.
        const auto column = [&](int number) { return amountOf(line[number - 1]); };
        EXPECT_EQ(column(9), column(11) + column(12) + column(13) - column(10));
        EXPECT_EQ(column(14), column(15) + column(16) + column(17));
        EXPECT_EQ(column(18), column(19) + column(20) + column(21) + column(22));
        EXPECT_EQ(column(9) - column(18), column(27));
        EXPECT_EQ(column(14) - column(23), column(28));
        due += column(27) + column(28);
    }
    // The same sum closes the TOTAL row of the register, so the two papers agree on what is owed.
    EXPECT_EQ(due, 1286);
}

TEST_F(Audit, A11KeepsApartTheTaxpayersOfOneRoll)
{
    Chitante penalty = receipt(1, cashReceipt, 51, 0);
    // A receipt for penalties only: CURENT stays 0 and TOTAL follows MAJOR.
    penalty.MAJOR = penalty.TOTAL = 4;
    add(receipt(withoutDebit, cashReceipt, 50, 7), penalty);

    // POP ION and AGRO SRL both have roll 10 and must not be merged. The 4 lei of penalties he
    // paid stand both as charged and as collected, so "Paza" still owes 50. The receipt without
    // debit gets a line of its own with zeros, since it settles no debt. MARIN VASILE owes nothing
    // because 90 + 100 + 10 covers his 200.
    EXPECT_THAT(
        textLines("A11"),
        testing::IsSupersetOf({
            "|FARA DEBIT|||-|Paza|1802|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0| |",
            "10|POP ION|PF|1800101221144|loc.VALEA MARE str.Morii nr. 5|Paza|1802|"
            "50|0|20|30|0|4|0|0|4|0|0|0|0|0|4|4|0|0|50|0| |",
            "10|POP ION|PF|1800101221144|loc.VALEA MARE str.Morii nr. 5|PSI|-|"
            "5|0|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|5|0| |",
            "10|AGRO SRL|PJ|RO123456|loc.VALEA MARE str.Fabricii nr. 1|Impozit pe mijloace de transport|0704.J|"
            "1200|0|200|1000|0|26|20|0|6|700|700|0|0|0|26|26|0|0|500|0| |",
            "12A|MARIN VASILE|PF|1400303221166|loc.DEALU str.|Impozit pe cladiri|0701.F|"
            "200|0|0|200|0|0|0|0|0|200|90|100|10|0|0|0|0|0|0|0| |",
        }));
}

TEST_F(Audit, A8ListsAllMoneyInAndOut)
{
    Chitante twice = receipt(withoutDebit, cashReceipt, 50, 7);
    twice.NUMEP = "POP\tION\r\nJR";
    // Each receipt stands for one rule: equal receipts are both listed, a payment order is a
    // refund whether its amount came as 30 or as -9, the compensation note moves no money and is
    // left out, and so is the receipt of 0, while its cancelled twin shows the 11 it once had.
    add(twice, twice, receipt(withoutDebit, paymentOrder, 53, 30), receipt(1, paymentOrder, 54, -9),
        receipt(1, compensationNote, 55, 9), receipt(1, cashReceipt, 52, 0),
        ChitAnul{receipt(1, cashReceipt, 52, 11)});

    // The tab, "\r" and "\n" in the name each become a blank, hence the two blanks before "JR".
    // Left as they were, they would split the line into more fields or rows.
    EXPECT_THAT(
        textLines("A8"),
        ElementsAre("12A|MARIN VASILE|1400303221166|PF|Impozit pe cladiri|0701.F|Incasare|Chitanta|AB41|"
                    "10.02.2027|90|0|0|100|0|Activa",
                    "10|AGRO SRL|RO123456|PJ|Impozit pe mijloace de transport|0704.J|Incasare|"
                    "Ordin de plata|15|20.03.2027|726|200|26|500|0|Activa",
                    "|POP ION  JR||PF|Paza|18025000|Incasare|Chitanta|AB50|03.05.2027|7|0|0|7|0|Activa",
                    "|POP ION  JR||PF|Paza|18025000|Incasare|Chitanta|AB50|03.05.2027|7|0|0|7|0|Activa",
                    EndsWith("|Incasare|Chitanta|AB52|03.05.2027|11|0|0|11|0|Anulata"),
                    EndsWith("|Restituire|Ordin de plata|AB53|03.05.2027|-30|0|0|-30|0|Activa"),
                    EndsWith("|Restituire|Ordin de plata|AB54|03.05.2027|-9|0|0|-9|0|Activa")));

    Lei cash;
    // Index 8 is the kind of document, 11 the amount and 16 the state. The refunds drop out by
    // their document and the 11 lei by being cancelled. The rest must equal the cash in the
    // register's TOTAL row, which is field 18 there.
    for (const QStringList& line : textAnnex("A8"))
        cash += line[8] == u"Chitanta" && line[16] == u"Activa" ? amountOf(line[11]) : 0;
    EXPECT_EQ(cash, 90 + 7 + 7);
    EXPECT_EQ(amountOf(QString::fromStdString(registerLines(PersonType::Any).back()).split('|')[18]), cash);
}

TEST_F(Audit, ANameThatASpreadsheetWouldRunStaysTextAndARefundANumber)
{
    // A spreadsheet takes text that starts with "=" or "@" for a formula, so such names get an
    // apostrophe in front. A negative amount starts with "-", which can open a formula too, but an
    // apostrophe there would turn the number into text and keep it out of sums.
    Chitante refund = receipt(withoutDebit, paymentOrder, 53, -30);
    refund.NUMEP = R"(=HYPERLINK("http://x";"y"))";
    add(refund);
    WriteTransaction tx(db);
    tx.update<Gospodar>("IDGOS", 1, [](Gospodar& taxpayer) { taxpayer.NUMEP = "@SUM(1)"; });
    tx.commit();

    EXPECT_THAT(textLines("A8"), Contains(R"(|'=HYPERLINK("http://x";"y")||PF|Paza|18025000|Restituire|)"
                                          "Ordin de plata|AB53|03.05.2027|-30|0|0|-30|0|Activa"));
    EXPECT_THAT(textLines("A11"), Contains(StartsWith("10|'@SUM(1)|PF|1800101221144|")));
}

TEST_F(Audit, TheFiscalCodeCannotLeadOutOfTheFolder)
{
    // Both slashes, the backslash and the colon are dropped and the dots stay, which leaves "4..2"
    // as a plain part of the name. `textAnnex` would not find these files, as it looks for code
    // 42.
    settings.set("CUILab", "4/../2\\:");
    writeTextAnnexes(session, folder, today, quiet);
    EXPECT_THAT(plain(QDir(folder).entryList(QDir::Files)),
                ElementsAre("A11_2027_4..2.tsv", "A8_2027_4..2.tsv"));
}

TEST_F(Audit, LandHasALineForEachCategoryAndClassification)
{
    // The rates are chosen to show rounding and a blank: 0.1234 at 33 is 4.0722, shown as 4.07,
    // and 1000 at 0.12345 is 123.45. At a rate of 0 the area of 0.5 keeps its line, but the tax
    // cell is empty.
    settings.set("EC4ZB", "33");
    settings.set("ICCB", "0.12345");
    settings.set("IA61", "0");
    Pag1 outside;
    outside.L[3][1] = 0.1234_fx;
    Pag4 inside;
    inside.CC[1] = 1000;
    inside.AL[5][0] = 0.5_fx;
    test::addFile(*this, test::household("7B", "VIE"), outside, inside);

    // The roll that is no number stays blank, and so does the area of a young vineyard.
    EXPECT_THAT(
        workbook("A1 a", true),
        ElementsAre(
            "42|VIE|VALEA MARE|VALEA MARE|II|B|VALEA MARE|4.07|1/1",
            StartsWith("42|ZAMFIR DAN|2|2|1650404221177|DEALU|Garii|nr. 1|DEALU|I|A|VALEA MARE|2|80|"),
            StartsWith("42|ALBU ANA|9|9|")));
    EXPECT_THAT(workbook("A1 b"), ElementsAre(EndsWith("|II|B|intravilan|||1000|||||||||||123.45||1/1"),
                                              EndsWith("|I|A|intravilan||||||||||||0.5||||1/1")));
}

TEST_F(Audit, BuildingsShowTheirKindAndTheirTax)
{
    // With indexation off and MajHCL at 0 the tax is just the value times the rate: 9 000 000 at
    // 1.3 % gives the 117 000 expected in A3.
    for (const char* indexation : {"RataInfPJ", "RataInfPFN", "RataInfPFR"})
        settings.turn(indexation, false);
    settings.set("MajHCL", "0");
    settings.set("CotaCNPF", "0.5");
    settings.set("CotaCNPJ", "1.3");
    const Pag2 hall = {.IDGOS = 3,
                       .ADRESA = "Hala",
                       .IDMANUAL = 1,
                       .TIPC = "N",
                       .ACTAGR = "NU",
                       .DATAEVAL = {2025, 12, 31},
                       .VALOAREN = 9'000'000,
                       .DESTINATIE = 3,
                       .ZONA = "A"};
    Pag2 undated = hall;
    undated.DATAEVAL = {};
    Pag2 sold = hall;
    sold.IDGOS = 5;
    sold.VALOAREN = 1050;
    sold.DATAOUT = {2027, 4, 1};
    add(hall, undated, sold);

    // The exemption of MARIN VASILE does not show: his house pays as the two like it.
    const Lines persons = workbook("A2", true);
    // The lines are indexed below, so another count must end the test here.
    ASSERT_EQ(persons.size(), 4);
    EXPECT_THAT(persons[0], StartsWith("42|MARIN VASILE|"));
    // 1050 lei at 0.5 % is 5.25 lei, of which the assessment keeps 5.
    EXPECT_THAT(persons[1], EndsWith("|Hala|0.5|A|NEREZIDENTIALA|intravilan|-|-|1050|5.25|01.04.2027|1/1"));
    // From the zone on, the line says nothing of the owner, so it can be compared with the line of
    // another person's equal house. If "|B|" were missing, `substr` would throw and fail the test.
    const std::string house = persons[0].substr(persons[0].find("|B|"));
    EXPECT_THAT(house, StartsWith("|B|REZIDENTIALA|intravilan|2000|80|-|"));
    EXPECT_THAT(persons[2], EndsWith(house));
    // The full line shows the empty cell between 1050 and 5.25 that the compact one above hides.
    EXPECT_THAT(workbook("A2")[1], EndsWith("|1050||5.25|01.04.2027|1/1"));

    // Never evaluated, a company's building pays 5 %.
    EXPECT_THAT(workbook("A3"), ElementsAre(EndsWith("|NU|NU|DA||-|9000000|2025|31.12.2025|117000|-|1/1"),
                                            EndsWith("|NU|NU|DA||-|9000000|-|-|450000|-|1/1")));
}

TEST(ConstructionKind, GoesByDestinationMaterialAndUtilities)
{
    // Without utilities the kind is one higher, and a blank counts as without. Destination 2
    // stands 6 above destination 1, as 7 against 1, so destination 2 with material 1 and blank
    // utilities is 5 + 6 + 1 = 12.
    const std::tuple<int, int, const char*, int> cases[] = {
        {1, 0, "DA", 1}, {1, 0, "NU", 2}, {1, 1, "DA", 5}, {2, 0, "DA", 7}, {2, 1, "", 12}, {4, 1, "DA", 13}};
    for (const auto& [destination, material, utilities, kind] : cases)
        EXPECT_EQ(constructionKind({.DESTINATIE = destination, .CODMAT = material, .CUUTIL = utilities}),
                  kind);
}

TEST_F(Audit, A4GivesEachAssessedVehicleItsOwnTax)
{
    const auto vehicle = [](const QString& type, const QString& make, int capacity, int since) {
        return AutoDet{.TipAuto = type,
                       .Marca = make,
                       .Euro = 4,
                       .Inmatric = inmatriculat,
                       .Capacit = capacity,
                       .DataIn = int(dayNumber({since, 5, 4}))};
    };
    const QString small = "Autoturism cu capacitate <= 1600 cmc";
    for (const char* rate : {"A1E4", "A3E4", "A7E4"})
        settings.set(rate, "20");
    // The exempt car is of the same type as DACIA and TICO but must get no line and no part of
    // their tax.
    AutoDet exempt = vehicle(small, "EXEMPT", 1000, 2015);
    exempt.Scutit = 100;
    const Id IDGOS =
        test::addFile(*this, test::household("1", "SOFER"), exempt, vehicle(small, "DACIA", 1598, 2021),
                      vehicle(small, "TICO", 796, 2018), vehicle("Microbuz", "FORD", 2400, 2019),
                      vehicle("Autoturism cu capacitate intre 1601 si 2000 cmc Hibrid", "KIA", 1999, 2020));
    CalcDebite(db, IDGOS, settings);
    WriteTransaction tx(db);
    // With every debt row counted in pieces, the unit gives no help in splitting a tax by
    // capacity. The cars of 1598 and 796 must still show what each was assessed.
    tx.updateAll<Datorii>([](Datorii& row) { row.UM = "buc"; });
    tx.commit();

    // MAN and REPO are vehicles already in the town. The tax of the others is worked out here,
    // before A1E4 changes below, because `CalcImpozitAuto` goes by the settings it is given.
    std::map<QString, Lei> assessed = {{"MAN", 1000}, {"REPO", 60}};
    for (const AutoDet& held : all<AutoDet>()) {
        if (held.IDGOS == IDGOS && held.Scutit == 0)
            assessed[held.Marca] = CalcImpozitAuto(held, settings).ImpozitDatorat.rounded();
    }
    // Rates changed since the assessment change nothing.
    settings.set("A1E4", "27");

    std::map<QString, Lei> listed;
    for (const std::string& line : workbook("A4")) {
        const QStringList cells = QString::fromStdString(line).split('|');
        // Cell 8 is the make and cell 13 the tax. Adding up, rather than assigning, makes a
        // vehicle listed twice show as too high an amount.
        listed[cells[8]] += amountOf(cells[13]);
    }
    EXPECT_EQ(listed, assessed);
    // Sharing out must neither lose nor add a leu against the debt rows.
    EXPECT_EQ(sumOf(listed, [](const auto& line) { return line.second; }),
              sumOf(all<Datorii>(), [](const Datorii& row) { return isVehicleTaxRow(row) ? row.SUMA2 : 0; }));
    EXPECT_EQ(workbook("A4").back(),
              "42|10|AGRO SRL|RO123456|PJ|3|Auto 2 axe, suspensie pneumatica, masa peste 12t, "
              "dar sub 13t|Auto combinatii peste 12 t|MAN|||||1000|04.05.2020|-");
}

TEST(VehicleAnnex, SharesARowAmongItsVehicles)
{
    const AnnexTown town = {ByTaxpayer(std::vector<Gospodar>{{.IDGOS = 1}}), {}};
    // The tractor out on 31 December 2026 takes no share in the cases below, while the one out a
    // day later still does. That leaves three tractors, of 201, 600 and 200, the second of them
    // hybrid.
    const ByTaxpayer<AutoDet> vehicles(std::vector<AutoDet>{
        {.IDGOS = 1, .TipAuto = "Tractor", .Capacit = 9, .DataOut = int(dayNumber({2026, 12, 31}))},
        {.IDGOS = 1, .TipAuto = "Tractor", .Capacit = 201, .DataOut = int(dayNumber({2027, 1, 1}))},
        {.IDGOS = 1, .TipAuto = "Tractor", .Combus = "HIBRID", .Capacit = 600},
        {.IDGOS = 1, .TipAuto = "Tractor", .Capacit = 200},
        {.IDGOS = 1, .TipAuto = "Slep < 1500 t"}});
    const QString tractors = "Tractoare inmatriculate (2)";
    // In pieces, 100 lei over three tractors is 33, 34 and 33, the rounding made up so that the
    // sum holds. By 200 cmc, begun units count whole: 201, 600 and 200 are 2, 3 and 1 of the 6
    // units, at 10 lei each. A fourth piece with no vehicle keeps its 100 under the row's own
    // name, as does a row of 0 units. With fewer units than vehicles, one line takes the whole
    // amount. A name that fits no type, "Caruta", still gets a line.
    const std::tuple<QString, Lei, Fixed, QString, std::string> cases[] = {
        {tractors, 100, 3, "buc", "Tractor 33, Tractor Hibrid 34, Tractor 33"},
        {tractors, 60, 6, "200cmc", "Tractor 20, Tractor Hibrid 30, Tractor 10"},
        {tractors, 400, 4, "buc",
         "Tractor 100, Tractor Hibrid 100, Tractor 100, Tractoare inmatriculate (2) 100"},
        {tractors, 4, 2, "buc", "Tractor 4"},
        {tractors, 0, 1, "buc", "Tractor 0"},
        {tractors, 50, 0, "buc", "Tractoare inmatriculate (2) 50"},
        {"Ceam,slep,barja pana la 1500to", 70, 1, "buc", "Slep < 1500 t 70"},
        {"Caruta", 8, 1, "buc", "Autoturisme cap.cil. 1401 - 1600 cmc 8"},
    };
    for (const auto& [DENUM, amount, units, UM, expected] : cases) {
        const ByTaxpayer<Datorii> rows(
            std::vector<Datorii>{{.IDGOS = 1, .DENUM = DENUM, .UM = UM, .CANT = units, .SUMA2 = amount}});
        QStringList shares;
        for (const VehicleAnnexLine& line : vehicleAnnex(town, rows, vehicles, Settings()))
            shares << line.TipAuto + ' ' + line.SUMA.toString();
        EXPECT_EQ(shares.join(", ").toStdString(), expected);
    }
}

TEST(VehicleAnnex, ARegisteredMotorcycleStandsWithTheCarsItIsTaxedAs)
{
    const AnnexTown town = {ByTaxpayer(std::vector<Gospodar>{{.IDGOS = 1}, {.IDGOS = 2}, {.IDGOS = 3}}), {}};
    const ByTaxpayer<AutoDet> vehicles(std::vector<AutoDet>{
        {.IDGOS = 1, .TipAuto = "Motocicleta", .Inmatric = inmatriculat, .Capacit = 599},
        {.IDGOS = 2, .TipAuto = "Motocicleta", .Inmatric = neinmatriculat, .Capacit = 599},
        {.IDGOS = 3, .TipAuto = "Motocicleta", .Inmatric = inmatriculat, .Capacit = 599}});
    // Taxpayers 1 and 2 have equal debt rows and differ only in Inmatric, which decides the
    // category. For taxpayer 3 the name on the row outweighs the registration.
    const ByTaxpayer<Datorii> rows(
        std::vector<Datorii>{{.IDGOS = 1, .DENUM = "Motocicleta", .UM = "buc", .CANT = 1, .SUMA2 = 40},
                             {.IDGOS = 2, .DENUM = "Motocicleta", .UM = "buc", .CANT = 1, .SUMA2 = 40},
                             // A name of earlier years says what the vehicle was taxed as.
                             {.IDGOS = 3,
                              .DENUM = "Vehicule neinmatriculate pana la 4800 cmc",
                              .UM = "buc",
                              .CANT = 1,
                              .SUMA2 = 40}});
    std::vector<std::string> categories;
    for (const VehicleAnnexLine& line : vehicleAnnex(town, rows, vehicles, Settings()))
        categories.push_back(line.Categ.toStdString());
    EXPECT_THAT(categories, ElementsAre("Autoturisme si motociclete", "Vehicule neinmatriculate",
                                        "Vehicule neinmatriculate"));
}

TEST(VehicleAnnex, KnowsEveryTypeByWhatADebtRowKeepsOfItsName)
{
    for (const VehicleType& type : vehicleTypes()) {
        // A debt row keeps 50 characters of the name, so the types must differ within these. The
        // cut may fall just after a blank, hence the trimming.
        const VehicleDenomination* found = findVehicleDenomination(type.text.left(50).trimmed());
        ASSERT_TRUE(found) << type.text.toStdString();
        EXPECT_EQ(found->TipAuto, type.text);
        EXPECT_EQ(found->Categ == u"Auto combinatii peste 12 t", type.text.contains(" axe, "));
    }
    // Shorter names must lead to the same types: "susp.pneum." to the air suspension, "fara
    // susp.pneum." to the other kind, and "peste 15t" to the step from 15 to 18 t.
    EXPECT_EQ(findVehicleDenomination("Vehicule 2 axe,peste 15t,susp.pneum.")->TipAuto,
              "Auto 2 axe, suspensie pneumatica, masa peste 15t, dar sub 18t");
    EXPECT_EQ(findVehicleDenomination("Vehicule 2+1 axe,12-14t,fara susp.pneum.")->TipAuto,
              "Auto 2+1 axe, alt tip de suspensie, masa peste 12t, dar sub 14t");
}

TEST_F(Audit, FinesArrearsAndBorderouri)
{
    const QDate lastYear(2026, 8, 2);
    // The first fine has 301 in RESTINI and 201 in REST, and A5 shows the 100 between them. The
    // second is reduced by its whole 9 and adds no line to any annex below.
    add(Datorii{.IDGOS = 6, .DINDATA = lastYear, .GRUPA = "Amenzi", .REST = 201, .TIP = "M", .RESTINI = 301},
        Datorii{.IDGOS = 6, .DINDATA = lastYear, .GRUPA = "AMENZI", .REDUC = 9, .TIP = "M", .SUMA2 = 9});

    EXPECT_THAT(workbook("A5"), ElementsAre(EndsWith("|Amenda|||02.08.2026||||301|150||100"),
                                            EndsWith("|Amenda|||10.03.2027||PV 12, in 48h||300|150|||150")));
    // Apart from the fine of 301 added here, these are the opening sums of the register: 200 + 100
    // + 5 + 20 = 325 of arrears, 20 + 10 = 30 of penalties, and -150 - 100 = -250 overpaid.
    EXPECT_THAT(workbook("A6"),
                ElementsAre("42|10|AGRO SRL|PJ|RO123456|VALEA MARE|Fabricii|nr. 1||||"
                            "Impozit pe mijloace de transport|0704.J|200|0|20|0|220",
                            EndsWith("|Impozit pe cladiri|0701.F|100|0|10|0|110"), EndsWith("|PSI||5|0||0|5"),
                            EndsWith("|Paza|1802|20|0||0|20"), EndsWith("|Amenzi|3501|301|0||0|301"),
                            EndsWith("|Impozit pe cladiri|0701.F|-150|0||0|-150"),
                            EndsWith("|-100|0||0|-100")));
    // Only papers of the current year are listed, so last year's fine is absent. Additions stand
    // under BD and reductions, as negative amounts, under BS.
    EXPECT_THAT(workbook("A9"), ElementsAre(EndsWith("|Amenzi|3501|BD|7|10.03.2027|300"),
                                            EndsWith("|Amenzi|3501|BS|7|10.03.2027|-150"),
                                            EndsWith("|0703.F|BD|8|10.04.2027|100"),
                                            EndsWith("|0703.F|BS|9|20.05.2027|-30")));
}

TEST_F(Audit, CashAndCancelledReceipts)
{
    Chitante mixed = receipt(1, cashReceipt, 50, 0);
    // Each part is a power of two, so a sum tells which parts went into it: in A7, 1 is RESTANTA,
    // 12 is DEPOZIT + CURENT and 18 is MAJOREST + MAJOR.
    ReceiptParts{.RESTANTA = 1, .MAJOREST = 2, .DEPOZIT = 4, .CURENT = 8, .MAJOR = 16}.writeTo(mixed);
    const ChitAnul line{receipt(2, cashReceipt, 12, 11)};
    add(mixed, receipt(withoutDebit, cashReceipt, 51, 7), line, line,
        ChitAnul{receipt(2, bankPayment, 13, 5)});

    EXPECT_THAT(
        workbook("A7"),
        ElementsAre(
            "42|12A|MARIN VASILE|1400303221166|PF|DEALU str.|Incasare|10.02.2027|AB|41|"
            "Impozit pe cladiri|0701.F||100||10",
            EndsWith("|VALEA MARE str.Morii nr. 5|Incasare|03.05.2027|AB|50|Paza|21A18025000XXXXX|1|12|18")));
    // The two cancelled lines of receipt 12 become one of 11 + 11 = 22. The cancelled bank payment
    // is left out, as this annex is about cash receipts.
    EXPECT_THAT(workbook("A10"), ElementsAre("42|9|ALBU ANA|2750202221155|PF|AB 12|03.05.2027|22||ANA"));
}

} // namespace
} // namespace zumiro
