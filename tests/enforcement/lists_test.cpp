/*
 * Checks the tax lists of a small made-up town by writing each list to a workbook and comparing
 * the rows read back from it. A test first adds its own records to the town, then calls the list
 * function, because the list is built from what the session holds at that moment. The helpers cut
 * the sheet down to the rows from a given line to the totals, or to one column of them. Expected
 * rows are cells joined by bars, so a number that lands in the wrong column fails as surely as a
 * wrong sum.
 */
#include "core/rules/taxes.h"
#include "enforcement/documents/lists/lists.h"
#include "enforcement/rules/lists/levy_totals.h"
#include "platform/base/dates.h"
#include "tests/enforcement/small_town.h"
#include "tests/support/printers.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// The rows from `first` down to the totals, or to the end.
std::vector<std::string> rows(const QString& path, int first, int sheet = 1)
{
    // Every read goes through here, so each list whose rows or columns are compared is also
    // checked for cells left unfilled.
    EXPECT_THAT(leftoverCells(path), IsEmpty());
    std::vector<std::string> lines;
    // Rows count from 1 as in the sheet, hence the minus one.
    for (const QString& row : sheetRows(path, sheet).mid(first - 1)) {
        lines.push_back(row.toStdString());
        // The totals row has already been added when the loop stops. Only bars may stand before
        // the word, so a heading that merely ends in TOTAL does not end the read.
        if (row.contains(QRegularExpression(R"(^\|*TOTAL)")))
            break;
    }
    return lines;
}

/// One column of those rows, as "a,b,c".
std::string column(const QString& path, int first, int number, int sheet = 1)
{
    QStringList cells;
    // A row too short for the column gives an empty cell. That is why many expected columns end in
    // a comma: it stands for the totals row, which has nothing there.
    for (const std::string& row : rows(path, first, sheet))
        cells << QString::fromStdString(row).section('|', number - 1, number - 1);
    return cells.join(',').toStdString();
}

// The amount fills both SUMA and SUMA2, and the arrears both REST and RESTINI. SATUL and ROL stay
// DEALU 3 whatever IDGOS is passed; the lists still place the fee with the taxpayer of that IDGOS.
Datorii fee(const QString& GRUPA, QDate day, Lei amount, Lei arrears = 0, Id IDGOS = 6)
{
    return {.IDGOS = IDGOS,
            .DINDATA = day,
            .SATUL = "DEALU",
            .ROL = "3",
            .GRUPA = GRUPA,
            .SUMA = amount,
            .REST = arrears,
            .TIP = "M",
            .SUMA2 = amount,
            .RESTINI = arrears};
}

// The framework builds a new fixture for each test, so records added in one test are not seen by
// the next.
struct Lists : testing::Test, SmallTown {
    Progress quiet;
    CollectCriteria criteria{.DataC = today};
};

TEST_F(Lists, PersonsGoByName)
{
    EXPECT_EQ(column(ListaPersoane(session, PersonType::Natural), 5, 3),
              "ALBU ANA,MARIN VASILE,NOU ELENA,POP ION,ZAMFIR DAN");
    EXPECT_THAT(rows(ListaPersoane(session, PersonType::Legal), 5),
                ElementsAre("1|10|AGRO SRL|RO123456|VALEA MARE|nr. 1"));
    EXPECT_THAT(rows(ListaNumarPersoane(session, "VALEA MARE"), 7),
                ElementsAre("1|9|ALBU ANA|2750202221155|str.Morii nr. 5|1",
                            "2|10|POP ION|1800101221144|str.Morii nr. 5|3", "TOTAL|||||4"));
    // The exemption of 50 % on a tax of 200 gives the 100 in the row and in both totals.
    EXPECT_THAT(rows(ListareScutiri(session), 8),
                ElementsAre("1|DEALU|12A|FIZICA|MARIN VASILE|50|100|||||0|||||100",
                            "TOTAL||||||100||0||0|0||0||0|100"));
}

TEST_F(Lists, TheVehicleRollHoldsThoseOwnedWhenTheYearBegan)
{
    // Vehicles keep their dates as day numbers, so the limits are worked out from the first day of
    // the year.
    const int newYear = int(dayNumber(PrimaZiAn()));
    const auto trailer = [](const QString& plate, int in, int out) {
        return AutoDet{.IDGOS = 6,
                       .TipAuto = "Remorca de capacitate < 1t",
                       .NrInmat = plate,
                       .Inmatric = 1,
                       .DataIn = in,
                       .DataOut = out,
                       .Scutit = 34};
    };
    // The three trailers sit on the edges of the rule. One that comes in on New Year's Day is not
    // yet on the roll, one that goes out that day still is, and one that went out the day before
    // is not.
    add(trailer("NEW", newYear, 0), trailer("LEAVING", 40000, newYear), trailer("GONE", 40000, newYear - 1));

    const QString roll = MatricolaAuto(session, {});
    EXPECT_EQ(column(roll, 6, 9), "CJ02ZAM,LEAVING,CJ01AGR,");
    // 66 % of 60 is 39.6, which the roll cuts.
    EXPECT_EQ(column(roll, 6, 17), "60,39,1000,1099");

    // The full list has no such limit and shows all five vehicles. A DataOut of 0 is printed as a
    // dash.
    const QString all = ListareAuto(session);
    EXPECT_EQ(column(all, 6, 19), "-,-,01.01.2027,31.12.2026,-");
    EXPECT_THAT(rows(all, 6).back(), EndsWith("|MAN|||||CJ01AGR|2015||04.05.2020|-"));
}

TEST_F(Lists, HeavyVehiclesIncludeTheTypesThatTheAssessmentWrites)
{
    // Only one of the three types gets into the list. The firm's own vehicle brings 1 and 1000,
    // and the added one 2 and 300, hence 3 and 1300.
    for (const char* type : {"Vehicule cu 2 axe", "Vehicule neinmatriculate", "Autobuz"})
        add(Datorii{.IDGOS = 3, .GRUPA = impozitTransport, .DENUM = type, .CANT = 2, .SUMA2 = 300});
    EXPECT_THAT(rows(AutoPeste12t(session), 7),
                ElementsAre("1|10|AGRO SRL|JURIDICA|3|1300", "TOTAL||||3|1300"));
}

TEST_F(Lists, LandMovementsTakeInBothEndsOfThePeriod)
{
    // This purchase of building land falls inside both periods below and must appear in neither.
    add(Debit{.IDGOS = 1,
              .GRUPA = impozitIntravilan,
              .CATEG = "Cumparare",
              .DENUM = "Curti-constructii",
              .DINDATA = {2027, 5, 1},
              .VAL = {"300"}});
    // The period begins and ends on the very days of the two movements.
    EXPECT_THAT(rows(TerenIntrariIesiri(session, {{2027, 4, 10}, {2027, 5, 20}}, quiet), 8),
                ElementsAre("1|DEALU|2|Contract 9|9|20.05.2027||||||||||-0.5",
                            "2|DEALU|12A|Contract 8|8|10.04.2027||2", "TOTAL||||||0|2|0|0|0|0|0|0|0|-0.5"));
    // One day less at each end leaves both movements out, but the totals row is still written.
    EXPECT_THAT(rows(TerenIntrariIesiri(session, {{2027, 4, 11}, {2027, 5, 19}}, quiet), 8),
                ElementsAre(StartsWith("TOTAL")));
}

TEST_F(Lists, ADuplicatedRollDoesNotDoubleItsFees)
{
    // None of these three fees of DEALU 3 may reach the sum columns.
    add(fee("paza", PrimaZiAn(), 0), fee("psi", PrimaZiAn(), 7), fee("PSI", today, 9));
    // POP ION and AGRO SRL share roll 10 in VALEA MARE. Their 30 and 60 make 90, while the arrears
    // of 20 and 5 are counted once.
    EXPECT_THAT(rows(MatricolaPSIPaza(session, {}, quiet), 7),
                ElementsAre("1|VALEA MARE|10|90|20||5", "TOTAL|||90|20|0|5"));
    // With natural persons only, 60 of the 90 goes. The flag also brings in rolls with nothing to
    // show, such as DEALU 3.
    EXPECT_THAT(rows(MatricolaPSIPaza(session, {{.type = PersonType::Natural}, true}, quiet), 7),
                ElementsAre("1|DEALU|3", "2|VALEA MARE|10|30|20||5", "TOTAL|||30|20|0|5"));
}

TEST_F(Lists, FinesShowTheirBalanceAndTheQuickPayment)
{
    Datorii paid = fee("Amenzi", today, 100);
    // SUMA2 keeps the 100, so this is a fine that was imposed and then paid in full. It is listed
    // with an empty balance, while the fine of 0 added beside it is not listed.
    paid.SUMA = 0;
    add(paid, fee("Amenzi", today, 0));
    EXPECT_THAT(
        rows(ListaAmenzi(session, {"Amenzi"}), 7),
        ElementsAre(
            "1|NOU ELENA|2900505221188|DEALU|str.Garii nr. 2|3|||15.06.2027|100",
            "2|ALBU ANA|2750202221155|VALEA MARE|str.Morii nr. 5|9|PV 12, in 48h|7|10.03.2027|300|300|X",
            "TOTAL|||||||||400|300"));
    // The last flag keeps only fines with a balance, so the paid one drops out.
    EXPECT_EQ(column(ListaAmenzi(session, {"Amenzi", PersonType::Natural, true}), 7, 2), "ALBU ANA,");
}

TEST_F(Lists, TheListAtNewYearCountsExemptionsAndTheArrearsOfFees)
{
    // The last column is the opening balance plus its accessories plus the tax of the year. For
    // vehicles of firms, 20 + 2 + 0 = 22 and 200 + 22 + 1000 = 1222.
    EXPECT_THAT(
        rows(RezumatLa0101(session, quiet), 6),
        ElementsAre("Impozit pe cladiri PF|0701.F|-50|10||0|10|600|560", // 100 - 150; 200 + 200 + 100 + 100
                    "Impozit pe cladiri PJ|0701.J||||0|0||0",
                    "Impozit pe mijloace de transport PF|0704.F||||0|0|60|60",
                    "Impozit pe mijloace de transport PJ|0704.J|200|20|2|0|22|1000|1222",
                    "Impozit pe teren extravilan|0703.F|-100|||0|0|120|20",
                    "Impozit pe teren extravilan|0703.J||||0|0||0",
                    "Impozit pe teren intravilan PF|0702.F||||0|0||0",
                    "Impozit pe teren intravilan PJ|0702.J||||0|0||0", "PSI||5|||0|0||5",
                    "Paza|1802|20|||0|0|90|110", "TOTAL GENERAL :||75|30|2|0|32|1870|1977"));
}

TEST_F(Lists, TheSummaryAndTheDetailedListAgreeWithTheDesk)
{
    // 125 + 1200 - 60 + 21 is the 1286 that the desk asks of the town.
    EXPECT_THAT(rows(RezumatIncasari(session, criteria, quiet), 7),
                ElementsAre("1|Amenzi|FIZICA||150", "2|Impozit pe cladiri|FIZICA|100|250||19",
                            "3|Impozit pe mijloace de transport|FIZICA||60",
                            "4|Impozit pe mijloace de transport|JURIDICA||500",
                            "5|Impozit pe teren extravilan|FIZICA||150|60|2", "6|PSI|FIZICA|5",
                            "7|Paza|FIZICA|20|30", "8|Paza|JURIDICA||60", "TOTAL|||125|1200|60|21"));

    const QString list = ListaDeIncasat(session, criteria, quiet);
    EXPECT_THAT(rows(list, 7).front(), EndsWith("|Paza||||PSI||||Amenzi||||TOTAL"));
    EXPECT_EQ(column(list, 10, 3), "MARIN VASILE,ZAMFIR DAN,ALBU ANA,POP ION,AGRO SRL,");
    // The five taxpayers add up to the same 1286 as the summary: 102 + 110 + 140 + 374 + 560.
    EXPECT_EQ(column(list, 10, 38), "102,110,140,374,560,1286");
    // Buildings come to 100 + 10 + 200 + 9 = 319. With 50 for Paza and 5 for PSI the row ends in
    // 374.
    EXPECT_EQ(rows(list, 13).front(), "4|10|POP ION|1800101221144|str.Morii nr. 5|100|10|200|9|319|"
                                      "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|20|30||50|5|||5||||0|374");
    EXPECT_THAT(rows(list, 7, 2).front(), EndsWith("|Paza|PSI|TOTAL"));
    // The second sheet takes arrears alone: 110 + 20 + 5 = 135. Taxpayers without any are left
    // out.
    EXPECT_THAT(
        rows(list, 10, 2),
        ElementsAre("1|10|POP ION|1800101221144|str.Morii nr. 5|100|10|110|0|0|0|0|0|0|0|0|0|20|5|135",
                    "|||TOTAL||100|10|110|0|0|0|0|0|0|0|0|0|20|5|135"));
}

TEST_F(Lists, TheCriteriaChooseWhoIsToBeCollectedFrom)
{
    // Roll 3 is now 40 in credit, so it shows up only where overpayments are asked for.
    add(fee("Paza", today, -40));
    const auto listed = [&](CollectCriteria chosen, int sheet = 1) {
        // The criteria written below leave the date out, so it is set here for all of them.
        chosen.DataC = today;
        return column(ListaDeIncasat(session, chosen, quiet), 10, 2, sheet);
    };
    EXPECT_EQ(listed({.taxpayers = {"DEALU"}}), "12A,2,");
    EXPECT_EQ(listed({.taxpayers = {"DEALU"}, .IndOp = noOperatorEntry, .SiPlusuri = true}), "12A,3,");
    EXPECT_EQ(listed({.IndOp = "B"}), "2,");
    // Both limits belong to the range: roll 2 owes exactly 110 and POP ION exactly 374.
    EXPECT_EQ(listed({.SumLim = {{110, 374}}}), "2,9,10,");
    // A lone totals row also gives an empty string, so this says only that no taxpayer is listed.
    EXPECT_EQ(listed({.SumLim = {{1, 2}}}), "");
    // A fee paid in excess counts as negative arrears.
    EXPECT_EQ(listed({.SiPlusuri = true}, 2), "3,9,10,");
    // Zero arrears are let in, negative ones are not: rolls 3 and 9 stay out.
    EXPECT_EQ(listed({.SiZero = true}, 2), "12A,2,10,10,");
}

TEST_F(Lists, TheCollectionRateLeavesWhatIsStillOwedOfTheYear)
{
    const QString list = GradColectare(session, quiet);
    EXPECT_EQ(rows(list, 7).front(), "1|Impozit pe cladiri|FIZICA|500|||10|90|400");
    // What is left is 1680 + 100 - 30 - 10 - 590 = 1150.
    EXPECT_EQ(rows(list, 7).back(), "TOTAL|||1680|100|30|10|590|1150");
}

TEST_F(Lists, TheAnalyticSituationDerivesCollectionsFromBalances)
{
    add(fee("Paza", today, 7, 0, 3));
    // The sources are loaded once, after the fee is added, and serve all the calls below.
    const ListSources town = loadAnalyticSources(session);
    EXPECT_EQ(analyticLevies(town).size(), 4 + 3);
    // Collections are what the balances leave over: 200 + 1000 - 500 = 700.
    EXPECT_THAT(
        rows(SituatieAnalitica(session, town, {impozitTransport, PersonType::Legal}), 6),
        ElementsAre(
            "1|10|AGRO SRL|JURIDICA||RO123456|VALEA MARE|nr. 1|Impozit pe mijloace de transport|200|1000|700|500",
            "TOTAL|||||||||200|1000|700|500"));
    EXPECT_EQ(column(SituatieAnalitica(session, town, {"Paza"}), 6, 11), "30,67,97");
    const auto all = rows(SituatieAnalitica(session, town, {}), 6);
    // Each of the 6 taxpayers has a row for each of the 4 taxes, even an empty one. A fee has a
    // row only where it is charged, which makes 4, and the totals come last.
    EXPECT_EQ(all.size(), 6 * 4 + 4 + 1);
    EXPECT_EQ(all.back(), "TOTAL|||||||||75|2077|800|1352");
}

TEST_F(Lists, ArrearsAndOverpaymentsAtNewYearHaveAColumnForEachLevy)
{
    // A tax takes two columns, the sum and its increases, and a fee takes one.
    const QString arrears = ListaRamasite(session, OpeningSide::Arrears, {{}, true}, quiet);
    EXPECT_THAT(rows(arrears, 7).front(), EndsWith("transport||PSI|Paza|TOTAL"));
    EXPECT_THAT(rows(arrears, 9),
                ElementsAre("10|POP ION|F|str.Morii nr. 5|1800101221144|||||100|10|||5|20|135",
                            "10|AGRO SRL|J|str.Fabricii nr. 1|RO123456|||||||200|20|||220",
                            "|TOTAL||||0|0|0|0|100|10|200|20|5|20|355"));
    EXPECT_THAT(rows(ListaRamasite(session, OpeningSide::Overpayments, {{}, true}, quiet), 8),
                ElementsAre("|||||Plus|Major.|Plus|Major.|Plus|Major.|Plus|Major.",
                            "9|ALBU ANA|F|str.Morii nr. 5|2750202221155|100||||150||||250",
                            "|TOTAL||||100|0|0|0|150|0|0|0|250"));
    // Without the flag, taxpayers with no arrears are listed too. Roll 12A is not a number, so the
    // range lets it pass.
    EXPECT_EQ(column(ListaRamasite(session, OpeningSide::Arrears, {{.rolls = {3, 9}}}, quiet), 9, 1),
              "12A,3,9,");
}

TEST_F(Lists, AddressTotalsLoseNobody)
{
    add(fee("PSI", PrimaZiAn(), 0, 8, 2), fee("PSI", PrimaZiAn(), 0, 3, 4));
    const QString list = ListaRamasiteAdresa(session, {}, quiet);
    // ALBU ANA and POP ION live at one address. It is printed on the first of their rows and its
    // total on the last: 8 + 135 = 143. MARIN VASILE has no address and still gets his own 3.
    EXPECT_EQ(column(list, 9, 2), "MARIN VASILE,AGRO SRL,ALBU ANA,POP ION,TOTAL");
    EXPECT_EQ(column(list, 9, 4), ",str.Fabricii nr. 1,str.Morii nr. 5,,");
    EXPECT_EQ(column(list, 9, 17), "3,220,,143,");
}

TEST_F(Lists, ACreditSmallerThanTheTaxIsNoOverpayment)
{
    // The two fees are set against each other, so the list shows -25 and not -40.
    add(fee("Paza", today, -40), fee("Paza", today, 15));
    EXPECT_THAT(rows(PlusuriPeConturi(session, quiet), 9),
                ElementsAre("3|NOU ELENA|2900505221188||||||||||||||-25|-25",
                            "9|ALBU ANA|2750202221155||||||||-60|||||||-60",
                            "|TOTAL||0|0|0|0|0|0|0|-60|0|0|0|0|0|-25|-85"));
}

TEST_F(Lists, NeitherMillionsNorManyLeviesOverflow)
{
    std::vector<Datorii> fees;
    // Each levy is overpaid by 20,000 for the year and 10,000 from before, so 70 of them make
    // 2,100,000.
    for (int levy = 0; levy < 70; ++levy)
        fees.push_back(fee(QString("Taxa %1").arg(levy), PrimaZiAn(), -20'000, -10'000));
    add(fees);
    EXPECT_THAT(rows(PlusuriPeConturi(session, quiet), 9).front(), EndsWith("|-10000|-20000|-2100000"));
    EXPECT_THAT(rows(ListaRamasite(session, OpeningSide::Overpayments, {{"DEALU"}}, quiet), 9).back(),
                EndsWith("|700000"));

    const QString list =
        ListaDeIncasat(session, {.taxpayers = {"DEALU"}, .DataC = today, .SiPlusuri = true}, quiet);
    // Index 12 is the totals row, below three taxpayers who start at row 10. At four columns a
    // levy, 70 levies need 280 columns and an .xls sheet has 256, so the blocks are counted over
    // sheets 1 and 3 together.
    const auto levyBlocks = [&](int sheet) { return sheetRows(list, sheet).at(12).count("|-30000"); };
    EXPECT_EQ(levyBlocks(1) + levyBlocks(3), 70);
    // The other two taxpayers of DEALU owe 102 and 110, and -2,100,000 + 212 = -2,099,788.
    EXPECT_THAT(rows(list, 10).back(), EndsWith("|-2099788"));
}

} // namespace
} // namespace zumiro
