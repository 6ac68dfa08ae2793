/*
 * Checks how roll ranges admit rolls, that closing balances agree with the payment desk, and what
 * the selection dialogs accept, refuse and remember. In the dialog tests a script is first handed
 * to the clerk; the call that opens the window then runs it and returns the chosen values, or
 * nothing if the window was not confirmed. A refused entry shows as a balloon naming the field and
 * leaves the window open, so a script can correct it and go on.
 */
#include "collections/store/accounts.h"
#include "collections/ui/period_dialogs.h"
#include "core/rules/taxes.h"
#include "enforcement/rules/closing_balance.h"
#include "enforcement/ui/selection_dialogs.h"
#include "register/ui/declaration_chooser.h"
#include "tests/enforcement/small_town.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;

// The order of the members matters: the desktop is built from the town's session, so the town has
// to be created before it and destroyed after it.
struct Selections : testing::Test {
    SmallTown town;
    Desktop desktop{town.session};
    Clerk clerk;
};

// The two tests part in three cases. A roll that is no number passes {9, 10} only in admits(), and
// so does an empty roll in {0, 10}. An upper end of 0 is open only to admitsStrictly(): {9, 0}
// takes "100" there, while admits() needs both ends at 0 to take everything.
TEST(RollRanges, DifferOnOpenEndsAndOnRollsThatAreNoNumbers)
{
    const struct {
        RollRange range;
        QString ROL;
        bool admitted;
        bool strictly;
    } cases[] = {
        {{0, 0}, "7", true, true},     {{0, 0}, "12A", true, true},    {{9, 10}, "9", true, true},
        {{9, 10}, "10", true, true},   {{9, 10}, "100", false, false}, {{9, 10}, "8", false, false},
        {{9, 10}, "12A", true, false}, {{0, 10}, "", true, false},     {{9, 0}, "100", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.range.admits(c.ROL), c.admitted) << qPrintable(c.ROL);
        EXPECT_EQ(c.range.admitsStrictly(c.ROL), c.strictly) << qPrintable(c.ROL);
    }
}

TEST_F(Selections, ClosingBalancesAddUpToWhatTheDeskAsks)
{
    const auto of = [&](Id IDGOS) { return closingBalances(loadAccount(town.db, IDGOS), town.today); };
    using B = ClosingBalance;
    // The 10 is the surcharge already stored in the town's balance, to which 6 and 3 are added.
    // "PSI" has arrears of 5 and nothing for the current year.
    EXPECT_THAT(of(1), ElementsAre(B{impozitCladiri, 100, 200, 10 + 6 + 3}, B{"Paza", 20, 30}, B{"PSI", 5}));
    // A credit smaller than the tax is no overpayment, and a reduction comes off once.
    EXPECT_THAT(of(2), ElementsAre(B{impozitCladiri, 0, 200 - 150}, B{impozitExtravilan, 0, 0, 0, 40 - 100},
                                   B{"Amenzi", 0, 300 - 150}));
    // The debit of a tax that is otherwise settled.
    EXPECT_THAT(of(4), ElementsAre(B{impozitExtravilan, 0, 100, 2}));

    // An overpayment is negative, 40 − 100 = −60 for the second taxpayer, so it lowers the sum
    // just as it lowers the desk's total. The sixth taxpayer, who owes nothing, is compared as
    // well.
    for (Id IDGOS = 1; IDGOS <= 6; ++IDGOS) {
        EXPECT_EQ(sumOf(of(IDGOS), [](const B& b) { return b.SOLDLR + b.SOLDDEB + b.SOLDMAJ + b.SOLDAVANS; }),
                  CalcGrilePlata(loadAccount(town.db, IDGOS), town.today, town.settings).total());
    }
}

TEST_F(Selections, TheRollRangeKeepsEverythingButTheLocality)
{
    // One window serves all three calls, since the test is about what it keeps from one opening to
    // the next.
    auto& dialog = desktop.window<TFAlegeROL>();
    clerk.expect<TFAlegeROL>([&](TFAlegeROL& w) {
        EXPECT_THAT(itemsOf(w, "SatulX"), ElementsAre(" * toate *", "DEALU", "VALEA MARE"));
        choose(w, "SatulX", "DEALU");
        choose(w, "TipPers", "JURIDICA");
        setChecked(w, "AdresaSort");
        // 120 to 100 runs backwards and is refused; 120 to 120 is a valid range of one roll. The
        // line ends then confirm the window from the keyboard.
        type(w, "ROL0", "120");
        type(w, "ROL1", "100");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "ROL0: Interval incorect!");
        type(w, "ROL1", "120\n\n\n");
    });
    const auto first = dialog.CereIntervalROL("Lista cu Plusuri", "Excludem", {.addressSort = true}).value();
    EXPECT_EQ(first.SATUL, "DEALU");
    EXPECT_TRUE(first.AdresaSort);

    clerk.expect<TFAlegeROL>([&](TFAlegeROL& w) {
        EXPECT_FALSE(isOffered(w, "SiZero") || isOffered(w, "AdresaSort"));
        click(w, "MemoBut");
    });
    // The person type and the range come from the first opening, while the locality is back to
    // all, given as an empty text.
    const auto second = dialog.CereIntervalROL("Registrul de ROL", {}, {.option = false}).value();
    EXPECT_EQ(second.SATUL, "");
    EXPECT_EQ(second.type, PersonType::Legal);
    EXPECT_EQ(second.rolls.ROL1, 120);

    clerk.expect<TFAlegeROL>([](TFAlegeROL& w) { press(w, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.CereIntervalROL("Registrul Matricol", "Inclusiv", {}));
}

TEST_F(Selections, TheAmountRangeCountsOnlyWhileItIsShown)
{
    clerk.expect<TAddListDeInc>([&](TAddListDeInc& w) {
        EXPECT_THAT(itemsOf(w, "IndOp"), ElementsAre("* TOATE *", "* LIPSA *", "B"));
        EXPECT_FALSE(isOffered(w, "SumMin"));
        // Ticking the box brings the limits into play, and a minimum without a maximum is refused.
        // The script stops there, so the call returns no criteria.
        setChecked(w, "SumLim");
        type(w, "SumMin", "50");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "SumMax: Sume incorecte!");
    });
    EXPECT_FALSE(desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, true));

    clerk.expect<TAddListDeInc>([](TAddListDeInc& w) { click(w, "MemoBut"); });
    EXPECT_FALSE(desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, false).value().SumLim);
}

TEST_F(Selections, TheListsToCollectCountOnTheDayTheyWereAskedFor)
{
    clerk.expect<TAddListDeInc>([&](TAddListDeInc& w) {
        // The day changes while the window is open, so the date it was opened with is now in the
        // past. The next opening takes the new day.
        town.setToday(town.today.addDays(1));
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "SatulX: Data aleasa nu poate fi din trecut!");
        press(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, false));

    clerk.expect<TAddListDeInc>([](TAddListDeInc& w) { click(w, "MemoBut"); });
    // town.today still holds the starting day, hence the one day added here.
    EXPECT_EQ(desktop.window<TAddListDeInc>().CereCriteriiIncasat(true, false).value().DataC,
              town.today.addDays(1));
}

TEST_F(Selections, DeclarationsNeedAClosedRangeAndAnActNumber)
{
    clerk.expect<TSelROL>([&](TSelROL& w) {
        // A range with only its lower end filled is refused here, unlike an open range elsewhere.
        // The act number is checked only once the range is in order.
        type(w, "ROL0", "100");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "ROL0: Interval incorect!");
        type(w, "ROL1", "200");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "NrAct: Numar incorect!");
        type(w, "NrAct", "7\n");
    });
    const auto chosen = desktop.window<TSelROL>().CereSelectieDeclaratii("Declaratii de impunere").value();
    EXPECT_EQ(chosen.taxpayers.type, PersonType::Natural);
    EXPECT_EQ(chosen.NrAct, 7);
}

TEST_F(Selections, APeriodCannotEndBeforeItStarts)
{
    clerk.expect<TFAlegePerioada>([&](TFAlegePerioada& w) {
        setChecked(w, "ViramInclusiv");
        // The new end falls before the start already in the window. Moving the start to the same
        // day gives a period of one day, which is accepted.
        type(w, "Data1", "14.06.2027");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Data0: Perioada incorecta!");
        type(w, "Data0", "14.06.2027");
        typeKeys(w, "\n\n");
    });
    const auto period = desktop.window<TFAlegePerioada>().AlegePerioada(true).value();
    EXPECT_EQ(period.text(), "14.06.2027 - 14.06.2027");
    EXPECT_TRUE(period.ViramInclusiv);

    clerk.expect<TSelPerPF>([](TSelPerPF& w) {
        choose(w, "TipPF", "JURIDICA");
        click(w, "MemoBut");
    });
    EXPECT_EQ(desktop.window<TSelPerPF>().CerePerioadaTip(true).value().TipPF, PersonType::Legal);
}

} // namespace
} // namespace zumiro
