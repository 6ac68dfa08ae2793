/*
 * Checks how an assessment turns a taxpayer's pages into tax lines (Datorii), balances by group
 * (SoldCalc) and waived amounts (ScVeterani). The usual course is to store a file with addFile,
 * assess it, change the stored rows as a payment would or remove the property, and assess again to
 * see what is carried over. CalcDebite does one file and throws when it must refuse it;
 * TownAssessment goes through the town in batches and returns its rejections as text.
 */
#include "core/rules/taxes.h"
#include "register/store/assessment.h"
#include "register/store/pages.h"
#include "register/store/taxpayers.h"
#include "tests/support/taxpayers.h"

namespace zumiro {
namespace {

using test::addFile;
using test::house;
using test::household;
using testing::ElementsAre;
using testing::IsEmpty;

/// Taxed 40 lei a year.
AutoDet electricCar(int exemptPercent = 0)
{
    return {.TipAuto = "Autoturism electric",
            .Combus = "ELECTRIC",
            .Inmatric = 1,
            .DataIn = 40'000,
            .Scutit = exemptPercent};
}

class Assessment : public testing::Test, public test::Office {
protected:
    Assessment()
    {
        // RedC is the bonus of 10 % seen in REDUC. Alte3 is the price for the quantity in Pag7: 3
        // x 12.5 = 37.5, charged as 38.
        settings.set("CotaCRPF", "0.1");
        settings.set("RedC", "10");
        settings.set("Alte3", "12.5");
    }

    void assess(Id IDGOS = 1) { CalcDebite(db, IDGOS, settings); }

    // Looks by DENUM alone, as balance() does by GRUPA, so both suit tests with a single file:
    // with several, the row of another taxpayer could come back.
    Datorii line(const QString& DENUM) { return ReadTransaction(db).first<Datorii>("DENUM", DENUM).value(); }
    SoldCalc balance(const QString& GRUPA)
    {
        return ReadTransaction(db).first<SoldCalc>("GRUPA", GRUPA).value();
    }

    // The edit runs on every stored row of the type, so a callback meant for one line has to pick
    // it out itself.
    template <class Row>
    void change(const std::function<void(Row&)>& edit)
    {
        WriteTransaction tx(db);
        tx.updateAll<Row>(edit);
        tx.commit();
    }

    template <class Row>
    void removeAll()
    {
        WriteTransaction tx(db);
        tx.remove<Row>("IDGOS", 1);
        tx.commit();
    }

    QStringList assessTown(TownAssessment& run)
    {
        QStringList rejections;
        while (!run.finished())
            rejections += run.assessBatch();
        return rejections;
    }
};

// The waived part and the bonus are cut to whole lei: 68.5 waives 68 and leaves 69, and 6.9 gives
// 6. The yard comes to 123, of which a quarter waives 30. "Vie" has no exemption, and its 0.25 x
// 46 = 11.5 becomes 12.
TEST_F(Assessment, TurnsLandIntoLinesLessTheExemptions)
{
    settings.set("ICCB", "0.123456");
    settings.set("IA42", "46");
    Gospodar veteran = household("7", "POP ION");
    veteran.SCTE = 50;
    veteran.SCCC = 25;
    Pag1 fields;
    fields.L[0] = {2.5_fx, 1};
    Pag4 yard = {.CC = {0, 1000}};
    yard.AL[3][1] = 0.25_fx;
    addFile(*this, veteran, fields, yard);

    assess();

    // 2.5 x 40 + 1 x 37 = 137, of which 68 are waived; a tenth of 69 rounds to more than a tenth.
    EXPECT_EQ(line("Teren arabil"), (Datorii{.IDDAT = 1,
                                             .IDGOS = 1,
                                             .DINDATA = QDate(2027, 1, 1),
                                             .SATUL = "VALEA MARE",
                                             .ROL = "7",
                                             .GRUPA = impozitExtravilan,
                                             .DENUM = "Teren arabil",
                                             .SUMA = 69,
                                             .REDUC = 6,
                                             .UM = "ha",
                                             .CANT = 3.5_fx,
                                             .REDUCP = 10,
                                             .TIP = "A",
                                             .SUMA2 = 69}));
    EXPECT_EQ(line("Curti cu constructii").SUMA, 123 - 30);
    EXPECT_EQ(line("Vie").SUMA, 12);
    EXPECT_EQ(all<Datorii>().size(), 3U);
    EXPECT_EQ(balance(impozitIntravilan).REST, 93 + 12);
    EXPECT_EQ(balance(impozitIntravilan).REDUC, 10);
    // One file gets four balances, even for the groups in which it owes nothing.
    EXPECT_EQ(all<SoldCalc>().size(), 4U);
    EXPECT_THAT(all<ScVeterani>(), ElementsAre(ScVeterani{.IDSCUT = 1, .IDGOS = 1, .SCCC = 30, .SCTE = 68}));
}

// The land comes to 10 x 40 = 400. Without BonifPJ its line shows no bonus, yet the balance of the
// group still carries 40, and the vehicle line keeps its own.
TEST_F(Assessment, ACompanyGetsNoBonusOnItsLandLinesUnlessGranted)
{
    Gospodar company = household("7", "AGRO SRL");
    company.TIP = "JURIDICA";
    addFile(*this, company, Pag1{.L = {{{10}}}}, electricCar());

    assess();
    EXPECT_EQ(line("Teren arabil").REDUC, 0);
    EXPECT_EQ(line("Autoturism electric").REDUC, 4);
    EXPECT_EQ(balance(impozitExtravilan).REDUC, 40);

    settings.turn("BonifPJ", true);
    assess();
    EXPECT_EQ(line("Teren arabil").REDUC, 40);
}

// One line for the building, one for each car, one for the fee and the "Amenzi" line make five.
// That last one comes from no page and must survive both runs. The data folder is compared as a
// whole, so a change in other tables would show as well.
TEST_F(Assessment, ASecondRunChangesNothing)
{
    addFile(*this, household("7", "POP ION"), house(100), electricCar(50), electricCar(),
            Pag7{.LIN = {0, 0, 3}}, Pag8{.LIN = {5, 6}, .PEN = {1}, .SOLD = {0, 0, 9}},
            Datorii{.IDDAT = 99, .GRUPA = "Amenzi", .SUMA = 50, .TIP = "M"});
    assess();
    const auto before = test::filesOf(session.folders.CaleDate);

    assess();

    EXPECT_TRUE(test::filesOf(session.folders.CaleDate) == before);
    EXPECT_EQ(all<Datorii>().size(), 5U);
}

// The payment of 300 is recorded in the balance only, and the line is untouched. Once both
// buildings are gone the line can vanish, while the balance keeps the payment as -300.
TEST_F(Assessment, KeepsThePaymentOfATaxWhosePropertyIsGone)
{
    addFile(*this, household("7", "POP ION"), house(100), house(50));
    assess();
    EXPECT_EQ(line("Cladiri").SUMA, 268 + 134);
    change<SoldCalc>([](SoldCalc& row) { row.REST -= row.GRUPA == impozitCladiri ? 300 : 0; });

    removeAll<Pag2>();
    assess();

    EXPECT_THAT(all<Datorii>(), IsEmpty());
    const SoldCalc buildings = balance(impozitCladiri);
    EXPECT_EQ(std::tuple(buildings.SUMA, buildings.REST, buildings.REDUC), std::tuple(0, -300, 0));
}

// SUMA holds the charge of the year and REST the arrears, here 38 and 20. The payment brings them
// to 8 and 15; emptying both pages takes off 38 and 20, which leaves -30 and -5. The pasture line
// records no payment and so disappears. Arrears alone are dated on the last day of the year
// before.
TEST_F(Assessment, AFeeAndItsArrearsShareALineThatOutlivesThemWhileItRecordsAPayment)
{
    Pag8 opening;
    opening.LIN[5] = 7;  // Taxa pe pasune
    opening.LIN[8] = 20; // Salubritate
    addFile(*this, household("7", "POP ION"), Pag7{.LIN = {0, 0, 3}}, opening);
    assess();
    EXPECT_EQ(line("Taxa pe pasune").DINDATA, QDate(2026, 12, 31));
    EXPECT_EQ(std::pair(line("Salubritate").SUMA, line("Salubritate").REST), std::pair(Lei(38), Lei(20)));
    change<Datorii>([](Datorii& row) {
        if (row.DENUM == "Salubritate")
            row.SUMA -= 30, row.REST -= 5;
    });

    savePage(db, Pag7{.IDGOS = 1});
    savePage(db, Pag8{.IDGOS = 1});
    assess();

    ASSERT_EQ(all<Datorii>().size(), 1U);
    EXPECT_EQ(std::pair(line("Salubritate").SUMA, line("Salubritate").REST), std::pair(Lei(-30), Lei(-5)));
}

// Exemptions of 50 % and 25 % waive 20 and 10 lei; the wholly exempt car adds nothing to SCAUTO.
// Lowering the two lines by 4 each leaves -8 when the cars are gone, and the line of the next car
// takes that over: 40 - 8 = 32.
TEST_F(Assessment, AddsUpVehicleExemptionsAndCarriesAChangeOfTheirLines)
{
    addFile(*this, household("7", "POP ION"), electricCar(50), electricCar(25), electricCar(100));
    assess();
    EXPECT_EQ(all<ScVeterani>().at(0).SCAUTO, 20 + 10);
    EXPECT_EQ(balance(impozitTransport).SUMA, 20 + 30);
    change<Datorii>([](Datorii& row) { row.SUMA -= 4; });

    removeAll<AutoDet>();
    assess();
    EXPECT_EQ(balance(impozitTransport).SUMA, -8);
    EXPECT_THAT(all<ScVeterani>(), IsEmpty());

    AutoDet bought = electricCar();
    bought.IDGOS = 1;
    add(bought);
    assess();
    EXPECT_EQ(all<Datorii>().size(), 1U);
    EXPECT_EQ(line("Autoturism electric").SUMA, 40 - 8);
}

// A balance moves by the new opening less the old: 40 + (150 - 100) = 90. What falls below zero
// changes sides, so -10 of arrears and -6 of penalties become a credit of 16, and a credit of -20
// becomes arrears of 20. Waived penalties count as a new opening of 0: 20 - 30 gives a credit of
// 10.
TEST_F(Assessment, MovesTheBalancesByTheChangeOfTheOpeningValues)
{
    using Amounts = std::array<Lei, 3>; // arrears, penalties, credit
    const struct {
        const char* name;
        Amounts opening, standing, newOpening;
        bool noPenalties;
        Amounts expected;
    } cases[] = {
        {"arrears raised after a payment", {100, 10, 0}, {40, 10, 0}, {150, 10, 0}, false, {90, 10, 0}},
        {"arrears lowered below what was paid", {100, 10, 0}, {40, 0, 0}, {50, 4, 0}, false, {0, 0, 16}},
        {"credit lowered below what was used", {0, 0, 100}, {0, 0, 30}, {0, 0, 50}, false, {20, 0, 0}},
        {"penalties waived after some were paid",
         {100, 30, 0},
         {100, 20, 0},
         {100, 30, 0},
         true,
         {100, 0, 10}},
    };
    for (const auto& c : cases) {
        Gospodar taxpayer = household("7", "POP ION");
        taxpayer.NOTAX = "DA";
        settings.FaraMajorari = c.noPenalties;
        const Id IDGOS = addFile(
            *this, taxpayer,
            Pag8{.LIN = {0, c.newOpening[0]}, .PEN = {0, c.newOpening[1]}, .SOLD = {0, c.newOpening[2]}},
            SoldCalc{.IDRES = 99,
                     .GRUPA = impozitCladiri,
                     .DATOR = c.standing[0],
                     .DEPOZ = c.standing[2],
                     .MAJOR = c.standing[1],
                     .DATORI = c.opening[0],
                     .DEPOZI = c.opening[2],
                     .MAJORI = c.opening[1]});
        assess(IDGOS);
        // Each case adds another file, so the row is looked up by IDGOS; balance() does not tell
        // the files apart.
        const SoldCalc row = ReadTransaction(db).where<SoldCalc>("IDGOS", IDGOS).front();
        EXPECT_EQ((Amounts{row.DATOR, row.MAJOR, row.DEPOZ}), c.expected) << c.name;
    }
}

// File 4 is deleted once the run is set up and counts as neither added nor rejected. PALAT also
// has land that could be taxed, but a rejected file leaves nothing behind: only files 1 and 5 have
// lines, and four balances each.
TEST_F(Assessment, TheTownGoesOnPastTheFilesThatItMustReject)
{
    addFile(*this, household("1", "POP ION"), house(100));
    addFile(*this, household("", "FARA ROL"), house(100));
    addFile(*this, household("3", "PALAT"), Pag1{.L = {{{1}}}}, house(50'000));
    addFile(*this, household("4", "STERS"), house(100));
    addFile(*this, household("5", "RUS ANA"), house(50));
    EXPECT_THAT([&] { assess(2); }, FailsWith("FARA ROL nu are trecut ROL-ul"));
    EXPECT_THAT([&] { assess(3); }, FailsWith("nu incape"));

    TownAssessment run(db, settings);
    deleteTaxpayer(db, 4);
    const QStringList rejections = assessTown(run);

    EXPECT_EQ(std::pair(run.added(), run.rejected()), (std::pair<qsizetype, qsizetype>(2, 2)));
    EXPECT_EQ(rejections.at(0), "FARA ROL nu are trecut ROL-ul si a fost respins.");
    EXPECT_TRUE(rejections.at(1).startsWith("PALAT (ROL 3)"));
    EXPECT_THAT(all<Datorii>(),
                ElementsAre(testing::Field(&Datorii::SUMA, 268), testing::Field(&Datorii::SUMA, 134)));
    EXPECT_EQ(all<SoldCalc>().size(), 8U);
}

// The rate is checked before a line is written, both by a single assessment and by the constructor
// of TownAssessment. The message names the setting, its range and the value found.
TEST_F(Assessment, RefusesToRunOnARateThatTheAdministrationWindowWouldNotSave)
{
    addFile(*this, household("1", "POP ION"), house(100));
    settings.set("CotaCRPF", "-5");
    const std::string named =
        "- CotaCRPF, Cladiri Rezidentiale (0.08% - 0.2%) = \"-5\" (Zumiro.set, COTACRPF): Valoarea nu poate fi negativa!";
    EXPECT_THAT([&] { assess(); }, FailsWith(named));
    EXPECT_THAT([&] { TownAssessment(db, settings); }, FailsWith(named));
    EXPECT_THAT(all<Datorii>(), IsEmpty());

    settings.set("CotaCRPF", "0.1");
    assess();
    EXPECT_THAT(all<Datorii>(), ElementsAre(testing::Field(&Datorii::SUMA, 268)));
}

/// The rows of a file listed twice are read again once its first listing is written, and so not doubled.
TEST_F(Assessment, AFileThatTheRegisterListsTwiceIsAssessedOnce)
{
    const Id IDGOS = addFile(*this, household("1", "POP ION"), house(100));
    {
        WriteTransaction tx(db);
        tx.insert(*tx.first<Gospodar>("IDGOS", IDGOS));
        tx.commit();
    }
    TownAssessment run(db, settings);
    assessTown(run);

    // total() counts the listings, not the distinct files.
    EXPECT_EQ(run.total(), 2);
    EXPECT_THAT(all<Datorii>(), ElementsAre(testing::Field(&Datorii::SUMA, 268)));
    EXPECT_EQ(all<SoldCalc>().size(), 4U);
}

} // namespace
} // namespace zumiro
