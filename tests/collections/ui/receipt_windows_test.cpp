/*
 * Drives the receipt windows as a cashier would and checks what they say, show, print and store. A
 * scripted clerk is told beforehand which window to expect and which answers to give; a call on
 * the desktop then opens the window, the script runs inside it, and the call returns when the
 * window closes. An answer or inner script therefore has to be queued before the click or key that
 * calls for it. Afterwards the tests read the database, the number counters, the log and the fake
 * printer, which all belong to one session.
 */
#include "collections/store/receipts.h"
#include "collections/ui/receipts/cancelled_window.h"
#include "collections/ui/receipts/header_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "core/store/action_log.h"
#include "platform/base/dates.h"
#include "platform/report/ui/preview_window.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"
#include "tests/support/windows.h"

#include <QTableView>

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts on 15.03.2027 with an open cash desk and one account that owes 200 and 90.
// PreviewC is off, and the tests that print find the receipt in printer.jobs with no preview
// window to script. Office is a base class, so its session exists before user and desktop bind to
// it.
struct ReceiptWindows : testing::Test, Office {
    ReceiptWindows()
    {
        setToday(march15);
        settings.turn("PreviewC", false);
        openCashDesk(*this);
        addAccount(*this, accountWith({{.SUMA = 200, .REST = 200}, {.SUMA = 90, .REST = 90}}));
    }

    // Queues the script for the history window of account 1 and then opens that window. The result
    // is the window's own: false in the test where both cancellations are refused, true in the one
    // where the receipt is changed.
    bool inHistory(const std::function<void(TFIstoricChit&)>& script)
    {
        clerk.expect(script);
        return desktop.window<TFIstoricChit>().ShowIstoricChit("POP ION - Istoric chitante.", 1);
    }

    // The answer is queued first because the question is asked while the click is still being
    // handled.
    void cancelSelected(QWidget& history)
    {
        clerk.answer("Anulati chitanta", Raspuns::Da);
        click(history, "AnulChitB");
    }

    void withoutAccount(const std::function<void(TFFaraDebit&)>& script, const ReceiptHolder& holder = {})
    {
        clerk.expect(script);
        takePaymentWithoutDebit(desktop, holder);
    }

    static void addLine(QWidget& dialog, const QString& amount)
    {
        type(dialog, "Suma", amount);
        click(dialog, "AddRow");
    }

    // A reference into the session, so assigning to it changes who is logged in.
    TUtilizator& user = session.UtilizatorCurent;
    FakePrinter printer;
    Desktop desktop{session};
    Clerk clerk;
};

TEST_F(ReceiptWindows, ACashierCancelsOnlyHerOwnLastReceipt)
{
    const TUtilizator maria{.NUME = "MARIA", .GRAD = Grad::Casier};
    ScrieSet(session.db, "MARIA", "SERIA", "CS");
    // The exchange logs Maria in and hands back the administrator for later. Her 15 is paid before
    // his 20, which leaves her with a receipt that is not the account's last.
    const TUtilizator admin = std::exchange(user, maria);
    pay(*this, {{10, 5}});
    user = admin;
    pay(*this, {{20}});
    user = maria;

    EXPECT_FALSE(inHistory([&](TFIstoricChit& history) {
        EXPECT_FALSE(isOffered(history, "ModiChitB"));
        // No row has been chosen yet, and the refusal shows that the one selected at opening is
        // the administrator's.
        click(history, "AnulChitB");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti anula chitanta altuia!"));

        choose(history, "CasierF", "MARIA");
        // The upper grid has one row for the receipt with its sum of 15, and the lower one has a
        // line for each balance paid, 10 and 5.
        EXPECT_THAT(gridRows(history, "Cx"), ElementsAre("15.03.2027|Chitanta|CS|1|POP ION|MARIA|15"));
        EXPECT_THAT(gridColumn(history, "Dx", "TOTAL"), ElementsAre("10", "5"));
        cancelSelected(history);
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti anula decat ultima chitanta!"))
            << "the filter hides nothing";
    }));
    // 200 less 10 and 20 is 170, so neither refused cancellation gave anything back to the first
    // balance.
    EXPECT_EQ(loadAccount(db, 1).balances[0].REST, 170);
}

TEST_F(ReceiptWindows, TheAdministratorCorrectsCancelsAndDeletes)
{
    // No script is queued here: with no cancelled receipts there is a message and no window to
    // work in.
    desktop.window<TFChitAnul>().ShowChitAnulate();
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista chitante anulate!"));

    pay(*this, {{10, 5}});
    EXPECT_TRUE(inHistory([&](TFIstoricChit& history) {
        clerk.expect<TFModiChit>([&](TFModiChit& header) {
            // The line breaks act as Enter and lead from the date to the series to the number,
            // where 0 is refused. The series typed as cd is stored as CD.
            typeKeys(header, "01022027\ncd\n0\n");
            EXPECT_EQ(clerk.balloon(), "Numar: Numar incorect!");
            type(header, "Numar", "9");
            // The new date lies before today, so the Enter that saves also raises a question, and
            // its answer must already be waiting.
            clerk.answer("Chitanta va purta data 01.02.2027, dar azi este 15.03.2027!", Raspuns::Da);
            typeKeys(header, "\n");
        });
        click(history, "ModiChitB");
        click(history, "ListChitB");
        // A live receipt cannot be deleted. Cancelling it first sets its payer to ANULAT and its
        // total to 0, takes away the cancel and change buttons, and makes the deletion possible.
        EXPECT_FALSE(isOffered(history, "DelChitB"));

        cancelSelected(history);
        EXPECT_THAT(clerk.said(), HasSubstr("a fost anulata"));
        EXPECT_THAT(gridRows(history, "Cx"), ElementsAre("01.02.2027|Chitanta|CD|9|ANULAT|ADMIN|0"));
        EXPECT_FALSE(isOffered(history, "AnulChitB") || isOffered(history, "ModiChitB"));
        clerk.answer("Stergeti chitanta anulata?", Raspuns::Da);
        click(history, "DelChitB");
        EXPECT_THAT(gridRows(history, "Dx"), ElementsAre());
    }));
    EXPECT_TRUE(reportText(printer.jobs.at(0).report).contains("Seria CD  nr. 9"));

    // Deleting the receipt from the history leaves its cancelled copy, which still has the lines
    // of 10 and 5 and prints their sum, 15.
    clerk.expect<TFChitAnul>([&](TFChitAnul& cancelled) {
        EXPECT_THAT(gridColumn(cancelled, "SMDBGrid2", "TOTAL"), ElementsAre("10", "5"));
        clerk.expect<report::PreviewWindow>([](report::PreviewWindow& preview) {
            EXPECT_TRUE(reportText(preview.report())
                            .contains("1|Chit.CD nr.9 / 01.02.2027|VALEA MARE|101|POP ION|ADMIN|15|"));
        });
        click(cancelled, "List");
    });
    desktop.window<TFChitAnul>().ShowChitAnulate();
}

TEST_F(ReceiptWindows, TheContentOfAReceiptShowsFiveLinesWhole)
{
    // Counts from the top the rows whose lower edge is within the viewport and stops at the first
    // that is cut off. The count cannot pass the number of rows in the model, so with five lines a
    // result of 5 means that none is cut.
    const auto wholeRows = [](const QWidget& window, const QString& name) {
        const auto& grid = find<QTableView>(window, name);
        int rows = 0;
        while (rows < grid.model()->rowCount() &&
               grid.rowViewportPosition(rows) + grid.rowHeight(rows) <= grid.viewport()->height())
            ++rows;
        return rows;
    };
    for (const char* levy : {"Paza", "PSI", "Iluminat", "Salubritate", "Amenzi"}) {
        const Chitante line = {.IDCHIT = 7,
                               .IDGOS = 1,
                               .IDANUL = -1,
                               .SERIA = "AB",
                               .NR = 3,
                               .DATAI = {2027, 2, 1},
                               .GRUPA = levy,
                               .NUMEP = "POP ION",
                               .PLATNUME = "POP ION",
                               .INCANUME = "ADMIN",
                               .CURENT = 10,
                               .TOTAL = 10,
                               .TIP = "C"};
        // The same line is stored as a live and as a cancelled one, so one loop fills both
        // windows. The five lines share IDCHIT 7 and account 1, and are shown as the content of
        // one receipt.
        add(line, ChitAnul{line});
    }
    inHistory([&](TFIstoricChit& history) { EXPECT_EQ(wholeRows(history, "Dx"), 5); });
    clerk.expect<TFChitAnul>([&](TFChitAnul& cancelled) {
        EXPECT_EQ(wholeRows(cancelled, "SMDBGrid2"), 5);
        EXPECT_EQ(gridColumn(cancelled, "SMDBGrid2", "IDCHIT").front(), "7");
        // Five values from each of the two columns make 10, which holds only if the grid has both.
        EXPECT_EQ(gridColumn(cancelled, "SMDBGrid2", "PENR").size() +
                      gridColumn(cancelled, "SMDBGrid2", "PENA").size(),
                  10U);
    });
    desktop.window<TFChitAnul>().ShowChitAnulate();
}

TEST_F(ReceiptWindows, AReceiptWithoutDebitIsCheckedPrintedAndCancelled)
{
    withoutAccount([&](TFFaraDebit& dialog) {
        // Tries to save and returns the balloon. A refused save leaves the dialog open with what
        // was typed, so the checks below meet one obstacle after another in the same dialog.
        const auto refusal = [&] {
            click(dialog, "MemoBut");
            return clerk.balloon();
        };
        EXPECT_THAT(refusal(), HasSubstr("Nu aveti nimic pe chitanta!"));
        addLine(dialog, "0");
        EXPECT_EQ(clerk.balloon(), "Suma: Nu ati trecut suma!");
        addLine(dialog, "20");
        EXPECT_EQ(refusal(), "NUMEP: Nu ati specificat Titularul!");
        // The name is refused in small letters too. ANULAT is what the history shows as the payer
        // of a cancelled receipt, so a real payer of that name would look like one.
        type(dialog, "NUMEP", "anulat");
        EXPECT_THAT(refusal(), HasSubstr("Platitor: Platitorul nu se poate numi"));
        type(dialog, "NUMEP", "MOARA  SRL");
        // These digits fail as a personal code but pass once PersJur is clicked, and the record is
        // then stored with J. The two spaces in the name above are stored as one.
        type(dialog, "CNP", "14399840");
        EXPECT_EQ(refusal(), "CNP: C.N.P. incorect!");
        click(dialog, "PersJur");

        // The line of 20 is the first, so seven more of 5 bring the dialog to its limit of eight
        // and the total to 55. Deleting one leaves 50 and frees a place.
        for (int line = 2; line <= 8; ++line)
            addLine(dialog, "5");
        EXPECT_FALSE(isOffered(dialog, "AddRow"));
        clerk.answer("Stergere linie", Raspuns::Da);
        click(dialog, "DelRow");
        EXPECT_TRUE(isOffered(dialog, "AddRow"));
        EXPECT_EQ(textOf(dialog, "TotalL"), "50");
        click(dialog, "MemoBut");
    });

    ASSERT_EQ(all<Chitante>().size(), 7u);
    // The values go by position, so this list depends on the order in which Chitante declares its
    // fields and must follow any change to it.
    const Chitante first = {1,  -1,     -1,          "AB",     41,          march15,    {},
                            {}, "Paza", {},          "1802.J", "MOARA SRL", "14399840", {},
                            {}, "J",    "MOARA SRL", "ADMIN",  user.LEGIT,  0,          0,
                            0,  20,     0,           0,        20,          "C"};
    EXPECT_EQ(all<Chitante>()[0], first);
    // The seven lines are one receipt: together they used up number 41 and made one print job.
    EXPECT_EQ(nextCashReceipt(db, user).NR, 42);
    EXPECT_EQ(printer.jobs.size(), 1u);

    clerk.expect<TFIstoricChit>([&](TFIstoricChit& history) { cancelSelected(history); });
    showHistoryWithoutDebit(desktop);
    EXPECT_THAT(clerk.said(), HasSubstr("a fost anulata"));
    EXPECT_EQ(loadLog(session, LogScope::General).back().ROL, "FARA");
    // The cancelled receipt keeps its sum, 20 and six times 5.
    EXPECT_EQ(loadCancelledReceipts(db).at(0).total(), 50);
}

TEST_F(ReceiptWindows, ANumberThatAReceiptHasIsRefusedEverywhere)
{
    // Occupies AB 41, the number that the cash desk would give next, with a receipt that belongs
    // to no account.
    add(Chitante{.IDCHIT = 90, .IDGOS = -1, .SERIA = "AB", .NR = 41});
    withoutAccount([&](TFFaraDebit& dialog) {
        type(dialog, "NUMEP", "POP ANA");
        addLine(dialog, "20");
        click(dialog, "MemoBut");
        EXPECT_THAT(clerk.said(),
                    HasSubstr("Verificare de dubluri: Mai exista chitanta aceasta la  ROL FARA !"));
        // The refused dialog is still filled in, so changing the kind is enough to save it: a
        // transfer does not collide with the cash receipt's number.
        choose(dialog, "TipOperatiune", "INCASARE PRIN VIRAMENT");
        click(dialog, "MemoBut");
    });
    EXPECT_THAT(clerk.said(), HasSubstr("Ordinul de plata a fost memorat!"));

    // Moves the counter past the occupied number. The payment then gets 42, and the change to 41
    // can be tried on it.
    ScrieSet(db, "ADMIN", "CHIT", "42");
    pay(*this, {{10}});
    inHistory([&](TFIstoricChit& history) {
        clerk.expect<TFModiChit>([&](TFModiChit& header) {
            type(header, "Numar", "41\n");
            EXPECT_THAT(clerk.said(),
                        HasSubstr("Verificare de dubluri: Mai exista chitanta aceasta la  ROL FARA !"));
            type(header, "Numar", "43\n");
        });
        click(history, "ModiChitB");
    });
    EXPECT_EQ(loadReceipts(db, 1).back().head().NR, 43);
    // Renumbering by hand leaves the counter where the payment had put it, at 43.
    EXPECT_EQ(nextCashReceipt(db, user).NR, 43);
}

TEST_F(ReceiptWindows, ALineWithoutDebitBearsADayThatHasCome)
{
    // What the clerk meets at the question about an earlier date: no question, Enter, which keeps
    // the dialog open, or a plain yes.
    enum class Asked { No, Enter, Da };
    const QString question = "Chitanta va purta data 05.01.2027, dar azi este 11.01.2027!";
    // On 30.12.2026 neither day passes: that day itself is outside the fiscal year 2027, and
    // 01.01.2027 has not come yet. Within the year a past day raises the question for cash but not
    // for a transfer.
    const struct {
        const char* what;
        QDate today;
        const char* kind;
        const char* day;
        /// The balloon at the date when the line is refused.
        const char* refused;
        Asked asked;
        bool posted;
    } cases[] = {
        {"before the year, its last day",
         {2026, 12, 30},
         "INCASARE NUMERAR",
         "30.12.2026",
         "DataOperatiune: Data 30.12.2026 nu este in anul fiscal 2027!\n"
         "In acest program se opereaza numai cu date din 2027.",
         Asked::No,
         false},
        {"before the year, its first day",
         {2026, 12, 30},
         "INCASARE NUMERAR",
         "01.01.2027",
         "DataOperatiune: Data 01.01.2027 nu a venit inca: azi este 30.12.2026!\n"
         "Un document nu se poate opera cu o data care urmeaza.",
         Asked::No,
         false},
        {"tomorrow",
         {2027, 1, 11},
         "INCASARE NUMERAR",
         "12.01.2027",
         "DataOperatiune: Data 12.01.2027 nu a venit inca: azi este 11.01.2027!\n"
         "Un document nu se poate opera cu o data care urmeaza.",
         Asked::No,
         false},
        {"a transfer tomorrow",
         {2027, 1, 11},
         "INCASARE PRIN VIRAMENT",
         "12.01.2027",
         "nu a venit inca",
         Asked::No,
         false},
        {"cash six days back, Enter keeps the dialog",
         {2027, 1, 11},
         "INCASARE NUMERAR",
         "05.01.2027",
         "",
         Asked::Enter,
         false},
        {"cash six days back, DA", {2027, 1, 11}, "INCASARE NUMERAR", "05.01.2027", "", Asked::Da, true},
        {"a transfer six days back, as the bank's statement comes",
         {2027, 1, 11},
         "INCASARE PRIN VIRAMENT",
         "05.01.2027",
         "",
         Asked::No,
         true},
        {"cash today", {2027, 1, 11}, "INCASARE NUMERAR", "11.01.2027", "", Asked::No, true},
    };
    for (const auto& c : cases) {
        setToday(c.today);
        // The cases share one database, so each is judged by the number of records it adds.
        const std::size_t before = all<Chitante>().size();
        withoutAccount([&](TFFaraDebit& dialog) {
            type(dialog, "NUMEP", "POP ANA");
            choose(dialog, "TipOperatiune", c.kind);
            type(dialog, "DataOperatiune", c.day);
            addLine(dialog, "20");
            // The day is checked when the line is added. A refused line never reaches the grid, so
            // there is nothing to save and the script ends here.
            if (*c.refused) {
                EXPECT_THAT(clerk.balloon(), HasSubstr(c.refused)) << c.what;
                EXPECT_TRUE(gridRows(dialog, "SMDBGrid1").empty()) << c.what;
                return;
            }
            if (c.asked == Asked::Enter)
                clerk.answerWithEnter(question);
            else if (c.asked == Asked::Da)
                clerk.answer(question, Raspuns::Da);
            click(dialog, "MemoBut");
            if (c.asked == Asked::Enter) {
                EXPECT_EQ(focused(dialog), "DataOperatiune") << c.what;
            }
        });
        // Reading the messages also takes them away, which keeps them out of the next case.
        clerk.said(); // "Ordinul de plata a fost memorat!"
        EXPECT_EQ(all<Chitante>().size(), before + (c.posted ? 1 : 0)) << c.what;
        if (c.posted) {
            EXPECT_EQ(dateText(all<Chitante>().back().DATAI), c.day) << c.what;
        }
    }
}

TEST_F(ReceiptWindows, AReceiptIsMovedOnlyToADayThatHasComeAndBackOnlyWhenTheCashierSaysSo)
{
    const QDate january11(2027, 1, 11);
    setToday(january11);
    pay(*this, {{10}}, january11);
    enum class Asked { No, Enter, Da };
    // The cases are steps in the life of one receipt, so their order matters. The third moves it
    // to 05.01.2027; the fourth then types the day that it already bears and gets no question,
    // although that day is past.
    const struct {
        const char* what;
        const char* day;
        const char* number;
        std::string said;
        Asked asked;
        /// The receipt's day and number afterwards.
        const char* stored;
    } cases[] = {
        {"to tomorrow", "12.01.2027", "41",
         "Eroare: Modificare: Data 12.01.2027 nu a venit inca: azi este 11.01.2027!\n"
         "Un document nu se poate opera cu o data care urmeaza.\n",
         Asked::No, "11.01.2027 41"},
        {"six days back, Enter keeps the dialog", "05.01.2027", "41", "", Asked::Enter, "11.01.2027 41"},
        {"six days back, DA", "05.01.2027", "41", "", Asked::Da, "05.01.2027 41"},
        {"its number alone, on the day it bears", "05.01.2027", "42", "", Asked::No, "05.01.2027 42"},
    };
    for (const auto& c : cases) {
        inHistory([&](TFIstoricChit& history) {
            clerk.expect<TFModiChit>([&](TFModiChit& header) {
                type(header, "DinData", c.day);
                type(header, "Numar", c.number);
                if (c.asked == Asked::Enter)
                    clerk.answerWithEnter("Chitanta va purta data 05.01.2027, dar azi este 11.01.2027!");
                else if (c.asked == Asked::Da)
                    clerk.answer("Chitanta va purta data 05.01.2027, dar azi este 11.01.2027!", Raspuns::Da);
                click(header, "MBut1");
                // The whole text is compared, so an empty expectation means that nothing was said.
                EXPECT_EQ(clerk.said(), c.said) << c.what;
                if (c.asked == Asked::Enter) {
                    EXPECT_EQ(focused(header), "DinData") << c.what;
                }
            });
            click(history, "ModiChitB");
        });
        const Chitante head = loadReceipts(db, 1).at(0).head();
        EXPECT_EQ(dateText(head.DATAI) + ' ' + QString::number(head.NR), c.stored) << c.what;
    }
}

TEST_F(ReceiptWindows, LinesWithoutDebitKeepTheirHolderButTakeTheFinalKindAndNumber)
{
    // The line is added while the holder is still POP ION and before PLATA is chosen. The name
    // typed afterwards does not reach it, but the kind does, and it is stored as D.
    const auto payOut = [&](TFFaraDebit& dialog) {
        addLine(dialog, "100");
        type(dialog, "NUMEP", "POP ANA");
        choose(dialog, "TipOperatiune", "PLATA");
        // The counter changes while the dialog is open, and the line still gets 12, so the number
        // is read at saving and not at opening.
        ScrieSet(db, serverSection, "OP", "12"); // another computer took some meanwhile
        click(dialog, "MemoBut");
    };
    withoutAccount(payOut, {"POP ION"});
    EXPECT_THAT(clerk.said(), HasSubstr("Ordinul de plata a fost memorat!"));

    const Chitante line = all<Chitante>().at(0);
    EXPECT_EQ(std::tie(line.TIP, line.SERIA, line.NR, line.NUMEP, line.TOTAL),
              std::tuple("D", "", 12, "POP ION", 100));
    // Saving used up payment order 12 and left the cash receipts at 41, since the two are counted
    // apart.
    EXPECT_EQ(nextPaymentOrder(db), 13);
    EXPECT_EQ(nextCashReceipt(db, user).NR, 41);
}

} // namespace
} // namespace zumiro::test
