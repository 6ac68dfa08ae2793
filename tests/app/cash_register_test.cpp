/*
 * Drives the cash register window and its reports over a sample day, 15.03.2027, posted afresh for
 * every test. Window code runs in callbacks queued on clerk before the click that opens the
 * window, and dialogs opened from the register nest the same way. The tests compare the grid, the
 * balance labels, the stored RegCasa rows and the exported workbooks, so a change can be followed
 * from the dialog to the carried sum. Who is logged in and which operator is chosen decide what
 * may be changed and what some summaries add up.
 */
#include "collections/ui/cash_book/entry_dialog.h"
#include "collections/ui/cash_book/register_window.h"
#include "collections/ui/period_dialogs.h"
#include "tests/app/program.h"
#include "tests/collections/sample_cash_day.h"
#include "tests/support/workbooks.h"

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CashRegister : testing::Test, Program {
    CashRegister() { postSampleDay(*this); }

    // The window runs while the menu click is being handled, so work has to be queued first.
    // Inside the fixture the menu's Program::click hides test::click, which is why clicks on
    // widgets are qualified.
    void inRegister(const std::function<void(TFRegCasa&)>& work)
    {
        clerk.expect<TFRegCasa>(work);
        Program::click("MButCasa");
    }

    // Joins carried sum, receipts, payments and closing sum into one line: 1000 + 615 - 70 = 1545
    // on the sample day.
    static QString balances(const QWidget& w)
    {
        return textOf(w, "Label1") + " +" + textOf(w, "Label7") + " -" + textOf(w, "Label9") + ' ' +
               textOf(w, "Label3");
    }

    // offersTransfers says whether this summary's dialog must show the ViramInclusiv option; the
    // proposed period is accepted unchanged.
    void acceptPeriod(bool offersTransfers)
    {
        clerk.expect<TFAlegePerioada>([=](TFAlegePerioada& period) {
            EXPECT_EQ(isOffered(period, "ViramInclusiv"), offersTransfers);
            test::click(period, "MemoBut");
        });
    }

    // Takes the workbook out of opened, so a later check that opened is empty sees only newer
    // ones. Something must have been opened, since takeLast needs a non-empty list.
    std::string lastWorkbook() { return sheetRows(opened.takeLast()).join('\n').toStdString(); }
};

TEST_F(CashRegister, ShowsTheChosenDayAndOperator)
{
    inRegister([&](TFRegCasa& w) {
        EXPECT_THAT(itemsOf(w, "Casier"), ElementsAre(" * indiferent *", "ADMIN", "MARIA"));
        EXPECT_THAT(gridRows(w, "SMDBGrid2"),
                    ElementsAre("0|Centralizator zilnic|0|210|ADMIN", "0|PLUS DE CASA|0|5|ADMIN",
                                "8|DEPUNERE|70|0|ADMIN", "0|Centralizator zilnic|0|400|MARIA"));
        // Receipts are 210 + 5 + 400, payments the deposit of 70. For ADMIN alone nothing is
        // carried and the receipts are 210 + 5, which leaves 215 - 70 = 145.
        EXPECT_EQ(balances(w), "Sold precedent : 1000 +615 -70 De reportat : 1545");
        choose(w, "Casier", "ADMIN");
        EXPECT_EQ(balances(w), "Sold precedent : 0 +215 -70 De reportat : 145");
        test::click(w, "Button2");
        EXPECT_THAT(lastWorkbook(), HasSubstr("De reportat||145"));
        type(w, "Data0", "16.03.2027");
    });
    // Reopened, the register keeps the day typed last but not the operator; the 16th starts from
    // the 1545 left on the 15th.
    inRegister([&](TFRegCasa& w) {
        EXPECT_EQ(textOf(w, "Casier"), "");
        EXPECT_EQ(balances(w), "Sold precedent : 1545 +0 -0 De reportat : 1545");
    });
}

TEST_F(CashRegister, AddsChangesAndDeletesManualEntries)
{
    logIn("OPERATOR");
    inRegister([&](TFRegCasa& w) {
        // Row 0 is a daily total. Enter on the grid adds a new entry, while the double clicks
        // below change the row under them.
        clickRow(w, "SMDBGrid2", 0);
        clerk.expect<TFAddOper>([&](TFAddOper& entry) {
            EXPECT_THAT(itemsOf(entry, "DocJus"), ElementsAre("DEPUNERE", "PLUS DE CASA"));
            test::click(entry, "MBut1");
            EXPECT_EQ(clerk.balloon(), "DocJus: Lipseste Documentul justificativ!");
            // Stored trimmed, with single spaces and in capitals: FOAIE VARSAMANT.
            type(entry, "DocJus", " foaie   varsamant ");
            test::click(entry, "MBut1");
            EXPECT_EQ(clerk.balloon(), "Suma: Lipseste Suma!");
            choose(entry, "TipOp", "PLATA");
            type(entry, "Suma", "1500");
            typeKeys(entry, "\n");
        });
        typeKeys(w, "\n");
        EXPECT_EQ(all<RegCasa>().back(), (RegCasa{3, march15, "FOAIE VARSAMANT", 0, "OPERATOR", 1500, 0}));
        EXPECT_EQ(textOf(w, "Label3"), "De reportat : 45");

        // Moving the 70 to the day before and turning it into a receipt gives 1000 + 70 carried,
        // and 1070 + 615 - 1500 = 185 to carry on.
        clerk.expect<TFAddOper>([&](TFAddOper& entry) {
            EXPECT_EQ(textOf(entry, "TipOp") + textOf(entry, "Suma"), "PLATA70");
            type(entry, "DataOp", "14.03.2027");
            choose(entry, "TipOp", "INCASARE");
            clerk.answer("Operati operatiunea cu data 14.03.2027?", Raspuns::Da);
            test::click(entry, "MBut1");
        });
        doubleClickRow(w, "SMDBGrid2", 2);
        EXPECT_EQ(all<RegCasa>().front(), (RegCasa{1, march15.addDays(-1), "DEPUNERE", 8, "ADMIN", 0, 70}));
        EXPECT_EQ(balances(w), "Sold precedent : 1070 +615 -1500 De reportat : 185");

        clickRow(w, "SMDBGrid2", 1);
        // Nu must leave the row in place, or the second round has nothing of that name to ask
        // about; after Da the 185 loses the 5.
        for (const Raspuns answer : {Raspuns::Nu, Raspuns::Da}) {
            clerk.answer("Stergem operatiunea PLUS DE CASA ?", answer);
            test::click(w, "DelOpB");
        }
        EXPECT_EQ(all<RegCasa>().size(), 2u);
        EXPECT_EQ(textOf(w, "Label3"), "De reportat : 180");

        clerk.expect<TFAddOper>([&](TFAddOper& entry) {
            // Entry 3 disappears under the open dialog, as if deleted from another computer, so
            // saving has to be refused.
            deleteCashEntry(db, 3);
            test::click(entry, "MBut1");
            EXPECT_THAT(clerk.said(), HasSubstr("stearsa de pe alt calculator"));
        });
        doubleClickRow(w, "SMDBGrid2", 2);
    });
}

TEST_F(CashRegister, TakesAnEntryOnADayThatHasComeAndAsksBeforeAnEarlierOne)
{
    // No means that no question is expected; Enter takes the question's preselected answer, which
    // must count as a refusal.
    enum class Asked { No, Enter, Nu, Da };
    const QString question = "Operatiunea va purta data 14.03.2027, dar azi este 15.03.2027!\n"
                             "Registrul de casa din 14.03.2027, care poate fi deja listat, se va schimba.\n"
                             "Operati operatiunea cu data 14.03.2027?";
    const struct {
        const char* what;
        const char* DataOp;
        Asked asked;
        /// Said when it is refused.
        std::string refused;
        /// The balances of 16.03, which carry every day before it: 1545 so far, and the entry of 50 if
        /// stored.
        const char* carried;
    } cases[] = {
        {"tomorrow is refused", "16.03.2027", Asked::No,
         "Eroare: Data operatiunii: Data 16.03.2027 nu a venit inca: azi este 15.03.2027!\n"
         "Un document nu se poate opera cu o data care urmeaza.\n",
         "Sold precedent : 1545"},
        {"yesterday, Enter keeps the dialog", "14.03.2027", Asked::Enter, "", "Sold precedent : 1545"},
        {"yesterday, NU", "14.03.2027", Asked::Nu, "", "Sold precedent : 1545"},
        {"yesterday, DA", "14.03.2027", Asked::Da, "", "Sold precedent : 1595"},
        {"today, unasked", "15.03.2027", Asked::No, "", "Sold precedent : 1645"},
    };
    // The cases build on each other, because an accepted 50 stays in the register: 1545 carried at
    // first, 1595 after yesterday's entry, 1645 after today's.
    for (const auto& c : cases) {
        const std::size_t before = all<RegCasa>().size();
        const bool stored = c.refused.empty() && (c.asked == Asked::No || c.asked == Asked::Da);
        inRegister([&](TFRegCasa& w) {
            clerk.expect<TFAddOper>([&](TFAddOper& entry) {
                type(entry, "DocJus", "DEPUNERE");
                type(entry, "DataOp", c.DataOp);
                type(entry, "Suma", "50");
                if (c.asked == Asked::Enter)
                    clerk.answerWithEnter(question);
                else if (c.asked != Asked::No)
                    clerk.answer(question, c.asked == Asked::Da ? Raspuns::Da : Raspuns::Nu);
                typeKeys(entry, "\n");
                EXPECT_EQ(clerk.said(), c.refused) << c.what;
                if (!stored) {
                    EXPECT_TRUE(entry.isVisible()) << c.what;
                    EXPECT_EQ(focused(entry), "DataOp") << c.what;
                }
            });
            test::click(w, "AddOpB");
            type(w, "Data0", "16.03.2027");
            EXPECT_THAT(balances(w).toStdString(), testing::StartsWith(c.carried)) << c.what;
            // The register remembers its day, so it is set back for the next round.
            type(w, "Data0", "15.03.2027");
        });
        EXPECT_EQ(all<RegCasa>().size(), before + stored) << c.what;
    }
}

TEST_F(CashRegister, LetsOnlySupervisorsChangeAndOnlyManualEntries)
{
    const auto refusals = [&](TFRegCasa& w) {
        test::click(w, "ModiOpB");
        const std::string change = clerk.balloon();
        test::click(w, "DelOpB");
        return change + ' ' + clerk.balloon();
    };
    inRegister([&](TFRegCasa& w) {
        EXPECT_EQ(refusals(w), "SMDBGrid2: Nu puteti modifica decat operatiunile introduse manual! "
                               "SMDBGrid2: Nu puteti sterge linia selectata!");
        type(w, "Data0", "01.03.2027");
        EXPECT_EQ(refusals(w), "SMDBGrid2: Nu aveti ce modifica! SMDBGrid2: Nu aveti ce sterge!");
    });
    logIn("CASIER");
    inRegister([&](TFRegCasa& w) {
        // For a cashier the refusal points at the buttons, not at the selected row of the grid.
        EXPECT_EQ(refusals(w), "ModiOpB: Nu aveti ce cauta aici! DelOpB: Nu aveti ce cauta aici!");
    });
}

TEST_F(CashRegister, EachSummaryHasItsOwnRuleForTheOperator)
{
    const auto mine = [](const QString& TIP, Lei amount) {
        return Chitante{.IDGOS = 1,
                        .DATAI = march15,
                        .INCANUME = "CASIER",
                        .CURENT = amount,
                        .TOTAL = amount,
                        .TIP = TIP};
    };
    // Taken by CASIER, not by MARIA, so these two amounts can show up only where a summary does
    // not keep to the chosen operator.
    add(mine(cashReceipt, 777), mine(paymentOrder, -6));

    // The grand totals with MARIA chosen, for the administrator and for the cashier.
    const struct {
        const char* button;
        bool offersTransfers;
        // Indexed by user. Where the two differ, the administrator's figure follows the chosen
        // MARIA, as in 400, and the cashier's follows his own documents, as in 777 - 6 = 771.
        const char* totals[2];
    } cases[] = {
        {"BorderouNume", true, {"|0|400\n", "|771\n"}},
        {"GrupNrCont", true, {"|400|400\n", "|777|777\n"}},
        {"GrNrChit", false, {"TOTAL|400\n", "TOTAL|777\n"}},
        {"ContIncasTot", false, {"|1512\n", "|1512\n"}},
        {"ContTot", true, {"|1512\n", "|1512\n"}},
        {"ListaP", false, {"TOTAL|||0\n", "TOTAL|||6\n"}},
        {"IncRamB", false, {"|100|10\n", "|100|10\n"}},
    };
    for (int user = 0; const char* name : {"ADMIN", "CASIER"}) {
        logIn(name);
        inRegister([&](TFRegCasa& w) {
            choose(w, "Casier", "MARIA");
            for (const auto& summary : cases) {
                acceptPeriod(summary.offersTransfers);
                test::click(w, summary.button);
                // The added line end lets a total match in the last row too, and only at the end
                // of a row.
                EXPECT_THAT(lastWorkbook() + '\n', HasSubstr(summary.totals[user])) << name << summary.button;
            }
        });
        ++user;
    }
}

TEST_F(CashRegister, TheServiceNoteNeedsAnOperatorAndCollectorTotalsOfferTheRegistersDay)
{
    inRegister([&](TFRegCasa& w) {
        test::click(w, "Button1");
        EXPECT_EQ(clerk.balloon(), "Casier: Alegeti un operator!");
        choose(w, "Casier", "MARIA");
        clerk.expect<TSelPerPF>([](TSelPerPF& period) { test::click(period, "MemoBut"); });
        test::click(w, "Button1");
        EXPECT_THAT(lastWorkbook(), HasSubstr("1|1|400|400|0|0"));

        type(w, "Data0", "14.03.2027");
        // Both ends of the period start at the register's day. The dialog is left without
        // accepting, so no workbook may appear.
        clerk.expect<TFAlegePerioada>([](TFAlegePerioada& period) {
            EXPECT_EQ(textOf(period, "Data0") + textOf(period, "Data1"), "14.03.202714.03.2027");
        });
        test::click(w, "ContIncasTot");
        EXPECT_THAT(opened, testing::IsEmpty());
    });
}

TEST_F(CashRegister, CompensationsOfTheMainMenuGoByTheOperatorLastChosen)
{
    acceptPeriod(false);
    Program::click("CentralizatorNC1");
    EXPECT_THAT(lastWorkbook(), HasSubstr("1|104|F|POP ION"));

    // The choice outlives the window: the menu entry, which listed POP ION before, now finds
    // nothing for MARIA.
    inRegister([](TFRegCasa& w) { choose(w, "Casier", "MARIA"); });
    acceptPeriod(false);
    Program::click("CentralizatorNC1");
    EXPECT_THAT(clerk.said(), HasSubstr("Nu aveti nicio Nota Contabila!"));
    EXPECT_THAT(opened, testing::IsEmpty());
}

} // namespace
} // namespace zumiro::test
