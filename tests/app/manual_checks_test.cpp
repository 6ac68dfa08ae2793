/*
 * Tests the window for checking and correcting tables by hand, opened from Verificarebaze1. The
 * fixture stores three debts and four calculated balances, made so that filters and searches for
 * doubled rows have near misses to leave out. The window is driven inside the expect handler,
 * which runs while the click at the end of the test is being handled, and what was stored is
 * compared after it closes.
 */
#include "core/rules/taxes.h"
#include "core/ui/manual_checks_window.h"
#include "tests/app/program.h"

namespace zumiro {
namespace {

using test::gridColumn;
using test::gridRows;
using testing::ElementsAre;
using testing::HasSubstr;

struct ManualChecks : testing::Test, test::Program {
    ManualChecks()
    {
        // Roll 70 begins with 7, so a filter that matched beginnings would show too much. Debts 2
        // and 3 are doubled. Balances 1 and 2 are doubled as well, while 3 and 4 share debt and
        // roll but differ in the levy and must not be reported.
        add(std::vector<Datorii>{{.IDDAT = 1, .ROL = "7", .DENUM = "Vapoare"},
                                 {.IDDAT = 2, .ROL = "70", .DENUM = "Vapoare"},
                                 {.IDDAT = 3, .ROL = "70", .DENUM = "Vapoare"}},
            std::vector<SoldCalc>{{1, 1, "", "7", impozitCladiri},
                                  {2, 1, "", "7", impozitCladiri},
                                  {3, 2, "", "70", impozitCladiri},
                                  {4, 2, "", "70", impozitTransport}});
    }
};

TEST_F(ManualChecks, NarrowsToOneRollAndFindsDoubledRows)
{
    clerk.expect<TFVerificari>([&](auto& w) {
        test::click(w, "Verif1B");
        EXPECT_EQ(gridRows(w, "Tx").size(), 3U);
        test::type(w, "RolX", "7");
        EXPECT_THAT(gridColumn(w, "Tx", "IDDAT"), ElementsAre("1"));
        // The roll typed before still applies to the other table, which leaves balances 1 and 2.
        test::click(w, "ConvexBtn1");
        EXPECT_THAT(gridColumn(w, "Tx", "IDRES"), ElementsAre("1", "2"));

        test::click(w, "DubluriDatP");
        EXPECT_THAT(gridRows(w, "Sx"), ElementsAre("70|2"));
        test::click(w, "DubluriSold");
        EXPECT_THAT(gridRows(w, "Sx"), ElementsAre("7|2"));
    });
    click("Verificarebaze1");
}

TEST_F(ManualChecks, StoresAnEditOrSaysWhyNot)
{
    clerk.expect<TFVerificari>([&](auto& w) {
        test::click(w, "Verif1B");
        // Rows count from 0, so row 1 is the debt with IDDAT 2.
        test::typeInCell(w, "Tx", 1, "DINDATA", "1.3.2027\n");
        test::typeInCell(w, "Tx", 1, "SUMA", "45\n");
        test::typeInCell(w, "Tx", 0, "SUMA", "multi\n");
        EXPECT_THAT(clerk.said(), HasSubstr("nu a fost memorata"));

        // Changes debt 3 while the window still shows its old values. The edit that follows must
        // be refused, so SUMA 9 survives and REST stays unset.
        WriteTransaction payment(db);
        payment.update<Datorii>("IDDAT", 3, [](Datorii& debt) { debt.SUMA = 9; });
        payment.commit();
        test::typeInCell(w, "Tx", 2, "REST", "5\n");
        EXPECT_THAT(clerk.said(), HasSubstr("schimbat intre timp"));

        // There is no Enter here: leaving the cell by a click elsewhere must also try to store it,
        // and the number is too large for the field.
        test::typeInCell(w, "Tx", 0, "REST", "1234567");
        test::click(w, "ConvexBtn1");
        EXPECT_THAT(clerk.said(), HasSubstr("nu incape"));
    });
    click("Verificarebaze1");
    EXPECT_THAT(
        all<Datorii>(),
        ElementsAre(
            Datorii{.IDDAT = 1, .ROL = "7", .DENUM = "Vapoare"},
            Datorii{.IDDAT = 2, .DINDATA = QDate(2027, 3, 1), .ROL = "70", .DENUM = "Vapoare", .SUMA = 45},
            Datorii{.IDDAT = 3, .ROL = "70", .DENUM = "Vapoare", .SUMA = 9}));
}

} // namespace
} // namespace zumiro
