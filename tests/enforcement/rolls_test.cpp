/*
 * Builds the land, building and cumulated rolls, the evaluation lists and the debt borderouri, and
 * compares the cells of the workbooks with sums worked out by hand. Both fixtures inherit the
 * small town, so a test starts from its six taxpayers and adds files or documents before asking
 * for a workbook. Each call returns a path, which filled() turns into one line of text per row and
 * listed() into the texts of one column. Sheet rows are counted from 1, and a change of layout
 * moves the expected column letters.
 */
#include "core/rules/taxes.h"
#include "enforcement/documents/rolls/rolls.h"
#include "enforcement/store/rolls/roll_sources.h"
#include "platform/base/error.h"
#include "register/rules/land_tax.h"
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

/// The rows from `first` on, each as its filled cells after their columns: "A=9 B=ALBU ANA W=1".
std::vector<std::string> filled(const QString& path, int first, int sheet = 1)
{
    EXPECT_THAT(leftoverCells(path), IsEmpty());
    std::vector<std::string> lines;
    for (const QString& row : sheetRows(path, sheet).mid(first - 1)) {
        QStringList cells;
        // Empty cells count too, so the letters stay those of the sheet: "9||X" gives "A=9 C=X".
        for (int column = 1; const QString& text : row.split('|')) {
            // A sum over nothing is no news.
            if (!text.isEmpty() && !(text == "0" && row.contains("TOTAL")))
                cells << xls::columnName(column) + '=' + text;
            ++column;
        }
        // A row with nothing in it becomes an empty string, not a missing line; some lists without
        // entries are expected to show such a row above their total.
        lines.push_back(cells.join(' ').toStdString());
    }
    return lines;
}

/// The texts of one column from `first` on, without the last row.
std::string listed(const QString& path, int first, int column)
{
    QStringList cells;
    for (const QString& row : sheetRows(path).mid(first - 1))
        cells << row.section('|', column - 1, column - 1);
    // The last row is the total, whose cell would pass for an entry. At least one row must remain
    // from `first` on, as nothing may be removed from an empty list.
    cells.removeLast();
    return cells.join(',').toStdString();
}

// A house of 100 square metres worth 100,000 lei, kept in VALOAREJR for type "R" and in VALOAREN
// for any other, an empty one included. IDMANUAL gives the place among the owner's buildings,
// whatever the order of filing.
Pag2 evaluated(const QString& TIPC, QDate DATAEVAL, std::int64_t IDMANUAL)
{
    Pag2 building = house(100);
    building.IDMANUAL = IDMANUAL;
    building.TIPC = TIPC;
    building.DATAEVAL = DATAEVAL;
    (TIPC == "R" ? building.VALOAREJR : building.VALOAREN) = 100'000;
    return building;
}

Gospodar company(const QString& ROL, const QString& NUMEP)
{
    return {.SATUL = "VALEA MARE", .ROL = ROL, .NUMEP = NUMEP, .TIP = "JURIDICA"};
}

struct Rolls : testing::Test, SmallTown {
    Rolls()
    {
        // The rates are percentages: at 0.1 a value of 100,000 lei gives a tax of 100. The town is
        // a base class, so it is already filled when these settings change.
        for (const char* quota : {"CotaCRPF", "CotaCNPF", "CotaCRPJ", "CotaCNPJ"})
            settings.set(quota, "0.1");
        for (const char* indexing : {"RataInfPFR", "RataInfPFN", "RataInfPJ"})
            settings.turn(indexing, false);
        settings.set("MajHCL", "0");
    }

    /// Category n has n hectares in the first zone and as many in the last, at 10 and 1 lei.
    void addOwnerOfEveryLand()
    {
        // 300 and 200 in CC at 0.5 and 0.1 make 150 + 20 = 170. Category n is worth 10n + n = 11n
        // lei, so category 3 gives 33.
        Pag4 inside{.CC = {300, 0, 0, 0, 0, 200}};
        Pag1 outside;
        settings.set("ICCA", "0.5");
        settings.set("ICCF", "0.1");
        for (int n = 1; n <= 11; ++n) {
            outside.L[n - 1] = {n, 0, 0, 0, n};
            settings.set(extravilanKey(n - 1, 0), "10");
            settings.set(extravilanKey(n - 1, 4), "1");
            if (n <= 8) {
                inside.AL[n - 1] = {n, 0, 0, 0, 0, n};
                settings.set(intravilanKey(n - 1, 0), "10");
                settings.set(intravilanKey(n - 1, 5), "1");
            }
        }
        addFile(*this, household("50", "MOSIER"), inside, outside);
    }

    Progress quiet;
    // The range alone would let in the town's "12A", since a roll that is no number passes a
    // numeric range. The locality keeps it out, as that taxpayer is in DEALU.
    const RollSelection roll50{{"VALEA MARE", PersonType::Any, {50, 50}}};
};

TEST_F(Rolls, LandRollPricesTheAreasAndKeepsTheLandlessOnlyWhenAsked)
{
    // 2 hectares at the 40 lei of EC1ZA make 80. DEALU comes before VALEA MARE.
    EXPECT_THAT(filled(MatricolaTeren(session, {}, quiet), 8),
                ElementsAre("A=2 B=ZAMFIR DAN C=1650404221177 W=2 X=80 AO=80 AP=80",
                            "A=9 B=ALBU ANA C=2750202221155 W=1 X=40 AO=40 AP=40",
                            "C=TOTAL W=3 X=120 AO=120 AP=120"));
    EXPECT_EQ(listed(MatricolaTeren(session, {{}, true}, quiet), 8, 2),
              "MARIN VASILE,ZAMFIR DAN,NOU ELENA,ALBU ANA,POP ION,AGRO SRL");

    const QString some = MatricolaTeren(session, {{"DEALU", PersonType::Natural, {0, 2}}, true}, quiet);
    EXPECT_EQ(filled(some, 1).front(), "B=Localitatea: C=DEALU");
    EXPECT_EQ(listed(some, 8, 1), "12A,2");
    EXPECT_THAT(filled(MatricolaTeren(session, {{.type = PersonType::Legal}}, quiet), 8),
                ElementsAre("C=TOTAL"));
}

TEST_F(Rolls, LandTaxRoundsAHalfUpAndMayPassAMillion)
{
    settings.set("EC1ZA", "37");
    // 0.5 × 37 = 18.5 goes up to 19 and 0.4999 × 37 = 18.4963 down to 18. The third file has 100 ×
    // 37 + 50 × 40,000 = 2,003,700, read from column 42, AP.
    for (const Fixed hectares : {0.5_fx, 0.4999_fx, 100_fx}) {
        Pag1 land;
        land.L[0][0] = hectares;
        land.L[1][0] = hectares == 100 ? 50 : 0;
        addFile(*this, household("50", "X"), land);
    }
    settings.set("EC2ZA", "40000");
    EXPECT_EQ(listed(MatricolaTeren(session, roll50, quiet), 8, 42), "19,18,2003700");
}

TEST_F(Rolls, EveryCategoryOfLandHasItsColumn)
{
    addOwnerOfEveryLand();
    // V is 170 + 11 × 36 = 566. Outside the locality categories 4 and 6 have no column and stay
    // out of the sum: 11 × (66 − 10) = 616, and AP is 566 + 616.
    EXPECT_EQ(filled(MatricolaTeren(session, roll50, quiet), 8).front(),
              "A=50 B=MOSIER D=500 E=170 F=2 G=11 H=4 I=22 J=6 K=33 L=8 M=44 N=10 O=55 P=12 Q=66 R=14 S=77 "
              "T=16 U=88 V=566 W=2 X=11 Y=4 Z=22 AA=6 AB=33 AC=10 AD=55 AE=14 AF=77 AG=16 AH=88 AI=18 AJ=99 "
              "AK=20 AL=110 AM=22 AN=121 AO=616 AP=1182");
    // Both zones are added, and L holds 4 + 6 for categories 2 and 3 together. AC stays 0 where
    // the land roll has 1182, as this roll does not price the areas itself.
    EXPECT_EQ(filled(MatricolaCumulata(session, roll50, quiet), 8).front(),
              "A=1 B=50 C=MOSIER J=500 K=2 L=10 M=8 N=10 O=14 P=16 Q=12 "
              "S=2 T=4 U=6 V=10 W=14 X=16 Y=20 Z=22 AC=0");
}

TEST_F(Rolls, CumulatedRollShowsTheTaxesBeforeExemptions)
{
    // An empty roll number keeps this file out of the rows below, although it has a house.
    addFile(*this, household("", "FARA ROL"), house(50));
    const QString roll = MatricolaCumulata(session, {}, quiet);
    EXPECT_EQ(filled(roll, 3).front(), "C=REGISTRUL MATRICOL F=2027");
    // MARIN VASILE shows 200, the 100 still charged and the 100 waived. POP ION and AGRO SRL share
    // roll 10 but keep a row each.
    EXPECT_THAT(filled(roll, 8), ElementsAre("A=1 B=12A C=MARIN VASILE D=1400303221166 E=1 I=200 AC=200",
                                             "A=2 B=2 C=ZAMFIR DAN D=1650404221177 S=2 AA=80 AB=60 AC=140",
                                             "A=3 B=3 C=NOU ELENA D=2900505221188 AC=0",
                                             "A=4 B=9 C=ALBU ANA D=2750202221155 E=1 I=200 S=1 AA=40 AC=240",
                                             "A=5 B=10 C=POP ION D=1800101221144 E=1 I=200 AC=200",
                                             "A=6 B=10 C=AGRO SRL D=RO123456 AB=1000 AC=1000",
                                             "C=TOTAL E=3 I=600 S=3 AA=120 AB=1060 AC=1780"));
    // The desk's yearly taxes, and the 100 lei waived.
    EXPECT_EQ(sumOf(all<SoldCalc>(), &SoldCalc::SUMA) + 100, 1780);
}

TEST_F(Rolls, CumulatedRollCountsBuildingsByKindAndJoinsTheFilesOfOnePerson)
{
    const auto building = [](const char* TIPC, int DESTINATIE, QDate DATAIN = {2026, 12, 31}) {
        return Pag2{.TIPC = TIPC, .DESTINATIE = DESTINATIE, .DATAIN = DATAIN};
    };
    // Six of the eight buildings in the two files are counted: two "R" and three "N" of
    // destinations other than 1, and one "N" of destination 1. The one without a type and the one
    // dated on the first day of the year stay out.
    addFile(*this, household("50", "DUBLU"), building("R", 2), building("R", 3), building("N", 1),
            building("", 1), building("R", 1, PrimaZiAn()),
            ScVeterani{.SCCLAD = 1, .SCCC = 20, .SCTI = 30, .SCAUTO = 400, .SCTE = 5000});
    // The same roll and name as above, so both files share one row. R is 20 + 30 + 7: the entry of
    // TIP "A" joins the waived sums, the 900 of TIP "M" does not.
    addFile(*this, household("50", "DUBLU"), building("N", 2), building("N", 2), building("N", 4),
            Datorii{.GRUPA = impozitIntravilan, .TIP = "A", .SUMA2 = 7},
            Datorii{.GRUPA = impozitIntravilan, .TIP = "M", .SUMA2 = 900});
    EXPECT_THAT(
        filled(MatricolaCumulata(session, roll50, quiet), 8),
        ElementsAre("A=1 B=50 C=DUBLU F=2 G=1 H=3 I=1 R=57 AA=5000 AB=400 AC=5458", StartsWith("C=TOTAL")));
}

TEST_F(Rolls, BuildingRollGoesByLocalityAndRoll)
{
    // No taxpayer has the key 99. The building is still listed, first and without an owner, and
    // its 700 lei enter the total.
    add(Pag2{.IDGOS = 99, .TIPC = "N", .VALOAREN = 700, .DESTINATIE = 2, .DATAIN = {2020, 1, 1}});
    // 80 square metres at 2,677 lei and 0.1 %.
    const std::string details = " E=locuinta F=beton G=80 H=2000 I=X J=B K=5 Q=214";
    EXPECT_THAT(filled(MatricolaCladiri(session, {}, quiet), 8),
                ElementsAre("E=anexa O=700 Q=0", "A=12A B=MARIN VASILE C=1400303221166" + details,
                            "A=9 B=ALBU ANA C=2750202221155" + details,
                            "A=10 B=POP ION C=1800101221144" + details, "C=TOTAL E=240 O=700 Q=642"));

    // Forgets the workbook opened above, so that the empty list below shows that the refused roll
    // opened none.
    opened.clear();
    EXPECT_THROW(MatricolaCladiri(session, {{.type = PersonType::Legal}}, quiet), Error);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Rolls, BuildingRollMarksEvaluationsOfFiveAndOfThreeYears)
{
    Pag2 barn = evaluated("N", {2024, 1, 1}, 1);
    barn.ACTAGR = "DA";
    barn.MIXTA = "X";
    barn.ADRESA = "Ferma";
    Pag2 bought = house(50);
    bought.DATAIN = PrimaZiAn();
    addFile(*this, household("50", "OM"), evaluated("N", {2021, 12, 31}, 2), evaluated("N", {2022, 3, 15}, 1),
            bought);
    addFile(*this, company("51", "FIRMA"), barn, evaluated("R", {2023, 12, 31}, 2), evaluated("", {}, 3));

    RollSelection selection{{"VALEA MARE", PersonType::Any, {50, 51}}};
    // The evaluation of 2022 comes first by IDMANUAL, though filed second, and is taxed at 0.1 %
    // of 100,000. That of 2021 is too old, so the tax is 100 × 2,677 × 2 % = 5354.
    EXPECT_THAT(filled(MatricolaCladiri(session, selection, quiet), 8),
                ElementsAre("A=50 B=OM E=locuinta N=X O=100000 Q=100",
                            "E=locuinta O=100000 Q=5354", // 2 % of the value by area
                            "A=51 B=FIRMA D=X E=locuinta N=X O=100000 P=X Q=400 R=Ferma",
                            "E=locuinta O=100000 Q=100", "C=TOTAL O=400000 Q=5954"));
    // SiZero adds the company's building without a type, but not the house dated on the first day
    // of the year.
    selection.SiZero = true;
    EXPECT_EQ(listed(MatricolaCladiri(session, selection, quiet), 8, 1), "50,,51,,");
}

TEST_F(Rolls, EvaluationListsGoByTheYearOfTheLastEvaluation)
{
    using enum EvaluationState;
    EXPECT_THAT(filled(CladiriNeevaluate(session, PersonType::Natural, Expired, quiet), 6),
                ElementsAre("", "C=TOTAL"));

    // In 2027 five years reach back to 2022, and only the year counts: 31.12.2021 has expired,
    // 01.01.2022 expires this year. Type "R" and the undated building appear in none of the lists
    // below.
    for (const Gospodar& owner : {household("50", "OM"), company("51", "FIRMA")}) {
        addFile(*this, owner, evaluated("N", {2021, 12, 31}, 1), evaluated("N", {2022, 1, 1}, 2),
                evaluated("N", {2023, 1, 1}, 3), evaluated("N", {}, 4), evaluated("R", {2000, 1, 1}, 5));
    }
    const auto dates = [&](PersonType type, EvaluationState state) {
        return listed(CladiriNeevaluate(session, type, state, quiet), 6, 12);
    };
    EXPECT_EQ(dates(PersonType::Legal, Expired), "31.12.2021");
    EXPECT_EQ(dates(PersonType::Legal, ExpiresThisYear), "31.12.2021,01.01.2022");
    // Reads the workbook made by the call just above, so no other list may come between the two.
    EXPECT_THAT(filled(opened.last(), 6),
                ElementsAre("A=51 B=FIRMA E=locuinta L=31.12.2021 M=100000 O=5000",
                            "E=locuinta L=01.01.2022 M=100000 O=100", "C=TOTAL M=200000 O=5100"));

    // Three years move the limit to 2024 for legal persons, while natural persons keep the five.
    settings.set("EvalPJAni", "3");
    EXPECT_EQ(dates(PersonType::Legal, Expired), "31.12.2021,01.01.2022,01.01.2023");
    EXPECT_EQ(dates(PersonType::Natural, Expired), "31.12.2021");
    EXPECT_EQ(dates(PersonType::Natural, ExpiresThisYear), "31.12.2021,01.01.2022");
}

struct DebtBorderouri : testing::Test, SmallTown {
    static Debit document(Id IDGOS, const QString& GRUPA, const QString& CATEG, Lei SUMAINI, int NR = 7)
    {
        return {.IDGOS = IDGOS, .GRUPA = GRUPA, .NR = NR, .CATEG = CATEG, .DINDATA = day, .SUMAINI = SUMAINI};
    }

    // TIP "M" is what brings the entry into a borderou; the town's yearly entries of TIP "A" are
    // missing from the totals.
    static Datorii fee(Id IDGOS, const QString& GRUPA, Lei amount, int NR = 7)
    {
        return {.IDGOS = IDGOS, .DINDATA = day, .GRUPA = GRUPA, .NR = NR, .TIP = "M", .SUMA2 = amount};
    }

    std::string totals()
    {
        QStringList texts;
        for (const auto& [TIP, NR, SUMA] : borderouTotals(loadBorderouEntries(db)))
            texts << QString("%1 %2: %3")
                         .arg(TIP == BorderouType::BD ? "BD" : "BS")
                         .arg(NR)
                         .arg(SUMA.toString());
        return texts.join(", ").toStdString();
    }

    /// That of the town's fine.
    static inline const QDate day{2027, 3, 10};
    const Period year{PrimaZiAn(), UltimaZiAn()};
    const Period thatDay{day, day};
    Progress quiet;
};

TEST_F(DebtBorderouri, TheListsOfTheYearAgreeButForReductions)
{
    EXPECT_EQ(totals(), "BD 7: 300, BD 8: 100, BS 7: 150, BS 9: 30");

    const QString cumulated = BorderouriCumulate(session, year, quiet);
    const std::string fine = "A=9 B=ALBU ANA C=str.Morii nr. 5 D=7 E=10.03.2027 F=300 G=150 J=150";
    const std::string purchase = "A=12A B=MARIN VASILE D=8 E=10.04.2027 H=100 J=100";
    const std::string sale = "A=2 B=ZAMFIR DAN C=str.Garii nr. 1 D=9 E=20.05.2027 I=30 J=-30";
    EXPECT_THAT(filled(cumulated, 4), ElementsAre("B=perioada 01.01.2027 - 31.12.2027", "",
                                                  EndsWith("F=Amenzi H=Impozit pe teren extravilan J=TOTAL"),
                                                  EndsWith("F=Debitat G=Scazut H=Debitat I=Scazut"), fine,
                                                  purchase, sale, "E=TOTAL F=300 G=150 H=100 I=30 J=220"));
    // The second sheet takes the rows with something left to pay, 300 − 150 for the fine, and the
    // third those without, such as the sale at −30.
    EXPECT_THAT(filled(cumulated, 8, 2), ElementsAre(fine, purchase, "E=TOTAL F=300 G=150 H=100 J=250"));
    EXPECT_THAT(filled(cumulated, 8, 3), ElementsAre(sale, "E=TOTAL I=30 J=-30"));

    // The fine's reduction is not taken off here: 300 + 100 − 30 = 370, which is 150 more than the
    // 220 of the cumulated list.
    EXPECT_THAT(filled(BorderouCentralizator(session, year, quiet), 1),
                ElementsAre("A=Primaria COMUNA VALEA MARE", "",
                            "B=BORDEROU CENTRALIZATOR 01.01.2027 - 31.12.2027", "", "",
                            "A=Nr. D=S U M A E=TOTAL",
                            "A=crt. B=Borderou C=Amenzi D=Impozit pe teren extravilan",
                            "A=1 B=7 / 10.03.2027 C=300 E=300", "A=2 B=8 / 10.04.2027 D=100 E=100",
                            "A=3 B=9 / 20.05.2027 D=-30 E=-30", "B=TOTAL C=300 D=70 E=370"));
}

TEST_F(DebtBorderouri, ADetailedBorderouHasAColumnForEachLevy)
{
    // With an amount of 0 the 11 lei in RESTINI are what the borderou counts.
    Datorii arrears = fee(1, "Paza", 0);
    arrears.RESTINI = 11;
    // BD 7 becomes 300 + 11 + 9 + 1000, and BS 7 becomes 150 + 20, the negative document being
    // listed without its sign.
    add(arrears, fee(1, "Paza", 9), document(3, impozitCladiri, "Reducere", -20), fee(99, "PSI", 1000));
    EXPECT_EQ(totals(), "BD 7: 1320, BD 8: 100, BS 7: 170, BS 9: 30");

    EXPECT_THAT(filled(BorderouDetaliat(session, {BorderouType::BS, 7, year}, quiet), 1),
                ElementsAre("A=COMUNA VALEA MARE", "A=BORDEROU SCADERI", "A=NR. 7", "",
                            EndsWith("D=Data E=Amenzi F=Impozit pe cladiri G=Detalii"), "",
                            "A=1 B=10 C=AGRO SRL D=10.03.2027 F=20",
                            "A=2 B=9 C=ALBU ANA D=10.03.2027 E=150 G=PV 12, in 48h", "D=TOTAL E=150 F=20"));
    // The deleted taxpayer's 1000 lei count only in the totals above and in the centralizer.
    EXPECT_THAT(filled(BorderouDetaliat(session, {BorderouType::BD, 7, thatDay}, quiet), 8),
                ElementsAre("A=2 B=10 C=POP ION D=10.03.2027 F=11", "A=3 B=10 C=POP ION D=10.03.2027 F=9",
                            "D=TOTAL E=300 F=20"));
    // The cumulated list joins the two fees of one person, 11 + 9, where the detailed one gives
    // each its own row.
    EXPECT_THAT(
        filled(BorderouriCumulate(session, thatDay, quiet), 10),
        ElementsAre(EndsWith("B=POP ION C=str.Morii nr. 5 D=7 E=10.03.2027 J=20 L=20"), EndsWith("L=150")));
    EXPECT_THAT(filled(BorderouCentralizator(session, thatDay, quiet), 9), ElementsAre(EndsWith("=1300")));
}

TEST_F(DebtBorderouri, AmountsThatCancelOutAndDocumentsWithoutANumberOrALevy)
{
    // The 40 lei and their reduction leave 0; such a row goes to the third sheet with its total
    // cell empty. Number 0 prints as 0 there, but as nothing before the slash in the centralizer.
    add(fee(6, "Amenzi", 40, 0), document(6, "Amenzi", "Reducere", -40, 0), document(6, "Amenzi", "Taxa", 5));
    EXPECT_THAT(
        filled(BorderouriCumulate(session, thatDay, quiet), 8, 3),
        ElementsAre("A=3 B=NOU ELENA C=str.Garii nr. 2 D=0 E=10.03.2027 F=40 G=40", "E=TOTAL F=40 G=40"));

    // An entry without a levy gets no column and is not in the total either, which stays at 300 +
    // 5.
    add(fee(6, "", 77, 0));
    EXPECT_THAT(filled(BorderouCentralizator(session, thatDay, quiet), 6),
                ElementsAre("A=Nr. C=S U M A D=TOTAL", "A=crt. B=Borderou C=Amenzi",
                            "A=1 B= / 10.03.2027 C=0", "A=2 B=7 / 10.03.2027 C=305 D=305",
                            "B=TOTAL C=305 D=305"));
}

TEST_F(DebtBorderouri, ManyLeviesAndMillionsFit)
{
    std::vector<Datorii> fees;
    // Seventy levies of 900,000 and the fine of 300 make 63,000,300. With "Amenzi" there are 71
    // levy columns, which puts the centralizer's total in column 74, BV, and the last levy of the
    // detailed list in column 75, BW.
    for (int n = 10; n < 80; ++n)
        fees.push_back(fee(1, "Taxa " + QString::number(n), 900'000));
    add(fees);
    EXPECT_THAT(totals(), StartsWith("BD 7: 63000300,"));
    EXPECT_THAT(filled(BorderouriCumulate(session, thatDay, quiet), 8).back(), EndsWith("=63000150"));
    EXPECT_THAT(filled(BorderouCentralizator(session, thatDay, quiet), 8).back(), EndsWith("BV=63000300"));
    EXPECT_THAT(filled(BorderouDetaliat(session, {BorderouType::BD, 7, year}, quiet), 7).back(),
                EndsWith("BW=900000"));
}

TEST_F(DebtBorderouri, APeriodWithoutDocumentsGivesCleanEmptyLists)
{
    // A single day on which the town has no documents. The detailed list keeps a blank row above
    // its total, the other two do not.
    const Period none{today, today};
    EXPECT_THAT(filled(BorderouDetaliat(session, {BorderouType::BD, 7, none}, quiet), 7),
                ElementsAre("", "D=TOTAL"));
    EXPECT_THAT(filled(BorderouriCumulate(session, none, quiet), 8), ElementsAre("E=TOTAL"));
    EXPECT_THAT(filled(BorderouCentralizator(session, none, quiet), 6),
                ElementsAre("A=Nr. C=TOTAL", "A=crt. B=Borderou", "B=TOTAL"));
}

} // namespace
} // namespace zumiro
