/*
 * Checks the taxpayer store against a test database, with no window involved. The tests add files
 * through the store or the shared helpers, call one operation and compare what the tables hold
 * afterwards. Files get their IDGOS in the order of adding, starting at 1, and the expected values
 * lean on that. Refusals are recognised by the text they carry.
 */
#include "register/store/pages.h"
#include "register/store/taxpayers.h"
#include "tests/support/taxpayers.h"

namespace zumiro {
namespace {

using test::addFile;
using test::household;
using testing::ElementsAre;
using testing::Field;

class Taxpayers : public testing::Test, public test::Office {};

TEST_F(Taxpayers, TheNextRollNumberFollowsTheLargestNumber)
{
    EXPECT_EQ(loadTaxpayerSuggestions(db).nextRoll, "1");
    // Rolls are compared as numbers: as text "9" would beat "12", but 12 is the largest, so 13
    // follows. "40A" is no number and does not push the suggestion to 41.
    for (const char* ROL : {"7", "12", "9", "40A"})
        addTaxpayer(db, household(ROL, "POP ION"));
    EXPECT_EQ(loadTaxpayerSuggestions(db).nextRoll, "13");
}

/// By locality, name and roll as texts; files alike in all three keep the order in which they were added.
TEST_F(Taxpayers, TheRegisterIsInOrderOfLocalityNameAndRoll)
{
    const auto in = [](const QString& SATUL, const QString& ROL, const QString& NUMEP) {
        Gospodar taxpayer = household(ROL, NUMEP);
        taxpayer.SATUL = SATUL;
        return taxpayer;
    };
    for (const Gospodar& taxpayer : {in("VALEA MARE", "9", "POP ION"), in("BRADET", "7", "RUS ANA"),
                                     in("VALEA MARE", "3", "POP ION"), in("VALEA MARE", "10", "POP ION"),
                                     in("VALEA MARE", "1", "ALBU ANA"), in("VALEA MARE", "3", "POP ION")})
        addTaxpayer(db, taxpayer);

    std::vector<std::pair<QString, Id>> order;
    const TaxpayerRegister files = loadRegister(db);
    for (const std::size_t file : files.order)
        order.emplace_back(files.rows[file].ROL, files.rows[file].IDGOS);
    // BRADET comes before VALEA MARE, then ALBU ANA before POP ION. Rolls compare as text, hence
    // 10, 3, 9, and the twin rolls 3 keep the order 3, 6 of their adding.
    EXPECT_THAT(order, ElementsAre(std::pair("7", 2), std::pair("1", 5), std::pair("10", 4),
                                   std::pair("3", 3), std::pair("3", 6), std::pair("9", 1)));
}

TEST_F(Taxpayers, ANewRollNumberReachesOnlyTheDebtsOfItsOwnFile)
{
    const Datorii debt = {.SATUL = "VALEA MARE", .ROL = "12"};
    const SoldCalc balance = {.SATUL = "VALEA MARE", .ROL = "12"};
    addFile(*this, household("12", "POP ION"), debt, balance);
    Gospodar changed = household("15", "RUS ANA");
    // Both files share locality and roll 12, so the roll cannot tell their debts apart; IDGOS
    // must. The receipt keeps 12, the roll it was written with.
    changed.IDGOS = addFile(*this, household("12", "RUS ANA"), debt, balance, Chitante{.ROL = "12"});

    changeTaxpayer(db, changed);

    EXPECT_THAT(all<Datorii>(), ElementsAre(Field(&Datorii::ROL, "12"), Field(&Datorii::ROL, "15")));
    EXPECT_THAT(all<SoldCalc>(), ElementsAre(Field(&SoldCalc::ROL, "12"), Field(&SoldCalc::ROL, "15")));
    EXPECT_EQ(all<Chitante>().at(0).ROL, "12");
}

TEST_F(Taxpayers, ADeletedFileTakesItsHistoryWithItAndAcceptsNoMoreChanges)
{
    for (const char* ROL : {"1", "2"}) {
        addFile(*this, household(ROL, "POP ION"), Pag2(), AutoDet(), Datorii(), SoldCalc(), Chitante(),
                UndelDat(), UndelSold(), Instiintari(), SomDet(), Somatii(), ScVeterani(), Debit(),
                ChitAnul());
    }

    deleteTaxpayer(db, 1);

    EXPECT_THAT([&] { savePage(db, Pag7{.IDGOS = 1}); }, FailsWith("a fost sters"));
    EXPECT_THAT([&] { loadPage<Pag1>(db, 1); }, FailsWith("a fost sters"));
    ReadTransaction tx(db);
    const auto rowsOf = [&](const QString& name, Id IDGOS) {
        dbase::Table& table = tx.table(name + ".dbf");
        return table.find(table.field("IDGOS"), IDGOS).next();
    };
    for (const char* table :
         {"Gospodar", "Pag1", "Pag2", "Pag4", "Pag7", "Pag8", "Datorii", "SoldCalc", "Chitante", "UndelDat",
          "UndelSold", "Instiintari", "SomDet", "Somatii", "ScVeterani", "AutoDet"})
        EXPECT_TRUE(!rowsOf(table, 1) && rowsOf(table, 2)) << table;
    // Debit and ChitAnul rows of the deleted file stay behind, unlike those of the sixteen tables
    // above.
    EXPECT_TRUE(rowsOf("Debit", 1) && rowsOf("ChitAnul", 1));
}

} // namespace
} // namespace zumiro
