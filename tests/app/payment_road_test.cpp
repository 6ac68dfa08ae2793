/*
 * Plays payments through the main window: F1 brings the search, the search leads to the desk, and
 * the desk to the receipt and, unless PreviewC is off, to a preview. Each test stores its
 * accounts, queues on the clerk a script for the windows to come, and only then presses F1, since
 * the scripts run while that key press is being handled. Windows that follow from work at the desk
 * are queued inside the desk's script, ahead of the key or click that leads to them. The checks
 * after F1 read what the windows left in the store.
 */
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/receipts/breakdown_dialog.h"
#include "collections/ui/receipts/confirmation_dialog.h"
#include "core/store/action_log.h"
#include "platform/report/ui/preview_window.h"
#include "register/ui/search_window.h"
#include "tests/app/program.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"

namespace zumiro::test {
namespace {

using testing::ElementsAre;

TEST(PaymentRoad, LeadsFromF1ToAPrintedReceiptAndTheNextTaxpayerByKeyboard)
{
    Program program;
    FakePrinter printer;
    Clerk& clerk = program.clerk;
    openCashDesk(program);
    // The neighbour is stored before the payer, so the search for "pop" has to go by the name and
    // cannot just take the first account.
    Account neighbour = accountWith({{.SUMA = 70, .REST = 70}}, {}, {}, 2);
    neighbour.taxpayer.NUMEP = "ALBU MARIA";
    addAccount(program, neighbour);
    addAccount(program,
               accountWith({{.SUMA = 200, .REST = 200, .REDUC = 20, .DATOR = 100}, {.SUMA = 60, .REST = 60}},
                           {{.DOCJUS = "PV 3", .SUMA = 30}}));

    clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { typeKeys(search, "pop\n"); });
    clerk.expect<TGospodarieF>([&](TGospodarieF& desk) {
        EXPECT_EQ(textOf(desk, "NumePL"), "POP ION");
        // 372 is 282 for the building tax (200 + 100 of DATOR + 2 of penalties - the bonus of 20),
        // 60 for the second tax and 30 for the fee.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "372");
        clerk.expect<TChitantaF>([](TChitantaF& receipt) { typeKeys(receipt, "\n"); });
        clerk.expect<report::PreviewWindow>([](report::PreviewWindow& preview) { typeKeys(preview, "\n"); });
        // One amount for each row: the building tax in full, 25 of the 60 and the whole fee, which
        // leaves 60 - 25 = 35 due.
        typeKeys(desk, "282\n25\n30\n");
        typeKeys(desk, "\n"); // one Enter too many
        EXPECT_EQ(textOf(desk, "TotPlata1"), "35");

        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) {
            // The 100 of DATOR is paid by now and the neighbour has none, so no row may still show
            // arrears.
            EXPECT_THAT(gridColumn(search, "SMDBGrid1", "Restanta"), testing::Each(testing::AnyOf("0", "")));
            typeKeys(search, "albu\n");
        });
        clerk.expect<TGospodarieF>([](TGospodarieF& next) { EXPECT_EQ(textOf(next, "TotPlata1"), "70"); });
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        // Leaving the desk brings the search back, so the key comes last, once the scripts for the
        // next search, desk and search are queued.
        press(desk, Qt::Key_Escape);
    });
    press(program.main, Qt::Key_F1);

    std::vector<QString> stored;
    for (const Chitante& line : program.all<Chitante>())
        stored.push_back(line.SERIA + QString::number(line.NR) + ' ' + line.CODCLAS + ' ' +
                         line.TOTAL.toString());
    // One receipt, number 41, is stored as three lines, one for each amount typed. SERIA and NR
    // are joined without a space.
    EXPECT_THAT(stored, ElementsAre("AB41 0700.F 282", "AB41 0701.F 25", "AB41 1802.F 30"));
    const Account account = loadAccount(program.db, 1);
    EXPECT_THAT((std::array{account.balances[0].DATOR, account.balances[0].REST, account.balances[1].REST,
                            account.fees[0].SUMA}),
                ElementsAre(0, 0, 35, 0));
    EXPECT_EQ(loadLog(program.session, LogScope::General).back().ACTIUNE, "Operat Chitanta nr.41");

    // Stops the test when nothing was printed, because jobs[0] would then be read out of range.
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QString paper = pdfText(printer.jobs[0].pdf).simplified();
    // The sums on the last row are 200 + 25 + 30 = 255 and 282 + 25 + 30 = 337. Each part has to
    // stand on the paper twice.
    for (const char* part : {"Seria AB nr. 41", "Impozit pe cladiri - 0700.F 200 100 2 20 282",
                             "Paza - PV 3 1802.F 30 0 0 0 30", "255 100 2 20 337", "15.02.2027"})
        EXPECT_EQ(paper.count(part), 2) << part << '\n' << paper.toStdString();
}

TEST(PaymentRoad, PayingTheDesksTotalLeavesNothingDueWhateverTheCreditPaidFirst)
{
    Program program;
    FakePrinter printer;
    Clerk& clerk = program.clerk;
    program.setToday(october15);
    // With the preview off no script waits for a PreviewWindow, unlike in the first test.
    program.settings.turn("PreviewC", false);
    openCashDesk(program);
    addAccount(program, accountWith({{.SUMA = 200, .REST = 200, .DEPOZ = 300, .MAJOR = 300}}));

    clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { typeKeys(search, "pop\n"); });
    clerk.expect<TGospodarieF>([&](TGospodarieF& desk) {
        // The credit pays the carried penalties; the year's tax bears 7 and 1 lei for its instalments.
        EXPECT_THAT(gridRows(desk, "SMDBGrid2"), ElementsAre("Impozit pe cladiri|-300|200|0|200|308|208|"));
        // 200 of tax and 308 of penalties, less the credit of 300.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "208");
        screenshot(desk, "desk");
        clerk.expect<TChitantaF>([](TChitantaF& receipt) { typeKeys(receipt, "\n"); });
        typeKeys(desk, "208\n");
        EXPECT_EQ(textOf(desk, "TotPlata1"), "0");
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        press(desk, Qt::Key_Escape);
    });
    press(program.main, Qt::Key_F1);

    std::vector<ReceiptParts> stored;
    for (const Chitante& line : program.all<Chitante>())
        stored.push_back(ReceiptParts::of(line));
    // The credit of 300 is used up by the 300 of carried penalties, so the 208 in cash splits into
    // the tax of 200 and its own penalties of 7 + 1.
    EXPECT_THAT(stored, ElementsAre(ReceiptParts{.CURENT = 200, .MAJOR = 8}));
}

TEST(PaymentRoad, AnExemptTaxKeepsItsCreditAndTakesWhatIsTypedOnItIntoIt)
{
    Program program;
    FakePrinter printer;
    Clerk& clerk = program.clerk;
    program.setToday({2027, 5, 15});
    program.settings.turn("PreviewC", false);
    openCashDesk(program);
    addAccount(program, accountWith({{.SUMA = 500, .REST = 500, .SCUTIRE = 500, .DEPOZ = 300},
                                     {.SUMA = 100, .REST = 100}}));

    // Pays one row of the grid, counted from 0. The receipt's script is queued first because the
    // click on OperBut is what opens that window.
    const auto operate = [&](TGospodarieF& desk, int row, const QString& amount) {
        clerk.expect<TChitantaF>([](TChitantaF& receipt) { typeKeys(receipt, "\n"); });
        typeInCell(desk, "SMDBGrid2", row, "ACHITA", amount);
        click(desk, "OperBut");
    };
    clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { typeKeys(search, "pop\n"); });
    clerk.expect<TGospodarieF>([&](TGospodarieF& desk) {
        // The REST of the exempt tax is not owed; the land tax bears 2 % on its first instalment of 50.
        EXPECT_THAT(gridRows(desk, "SMDBGrid2"),
                    ElementsAre("Impozit pe cladiri|-300|500|0|0|0|-300|",
                                "Impozit pe teren intravilan|0|100|0|100|1|101|"));
        screenshot(desk, "exempt");
        // 100 is typed where 101 is due: 1 goes to the penalty and 99 to the tax, so 1 is left and
        // bears no penalty.
        operate(desk, 1, "100");
        EXPECT_THAT(gridRows(desk, "SMDBGrid2"), ElementsAre("Impozit pe cladiri|-300|500|0|0|0|-300|",
                                                             "Impozit pe teren intravilan|0|100|0|1|0|1|"));
        // Nothing is due on the exempt tax, so the 40 raises its credit from 300 to 340, shown as
        // a negative amount.
        operate(desk, 0, "40");
        EXPECT_THAT(gridRows(desk, "SMDBGrid2")[0], "Impozit pe cladiri|-340|500|0|0|0|-340|");
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        press(desk, Qt::Key_Escape);
    });
    press(program.main, Qt::Key_F1);

    const SoldCalc exempt = loadAccount(program.db, 1).balances[0];
    // REST stays at the full 500 although it is not owed; only DEPOZ moves.
    EXPECT_EQ(std::pair(exempt.REST, exempt.DEPOZ), std::pair(Lei(500), Lei(300 + 40)));
    std::vector<ReceiptParts> stored;
    for (const Chitante& line : program.all<Chitante>())
        stored.push_back(ReceiptParts::of(line));
    EXPECT_THAT(stored, ElementsAre(ReceiptParts{.CURENT = 99, .MAJOR = 1}, ReceiptParts{.DEPOZIT = 40}));
}

TEST(PaymentRoad, ABreakdownSavedUnchangedKeepsTheBonusThatTheCreditEarned)
{
    Program program;
    FakePrinter printer;
    Clerk& clerk = program.clerk;
    openCashDesk(program);
    addAccount(program, accountWith({{.SUMA = 1000, .REST = 1000, .REDUC = 100, .DEPOZ = 950}}));

    clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { typeKeys(search, "pop\n"); });
    clerk.expect<TGospodarieF>([&](TGospodarieF& desk) {
        typeInCell(desk, "SMDBGrid2", 0, "ACHITA", "10");
        // Three scripts deep: the desk opens the receipt, and DetModifP on the receipt opens the
        // breakdown. Each is queued by the window before it.
        clerk.expect<TChitantaF>([&](TChitantaF& receipt) {
            clerk.expect<TFModificare>([](TFModificare& breakdown) {
                // The credit pays 1000 less the bonus of 100, and the 10 lei go to the credit.
                EXPECT_EQ(textOf(breakdown, "Curent"), "1000");
                EXPECT_EQ(textOf(breakdown, "Depozit"), "-890");
                EXPECT_EQ(textOf(breakdown, "Reducere"), "100");
                click(breakdown, "MemoBut");
            });
            // The breakdown has to be saved before OperButP operates the receipt, as the test is
            // about what that saving does to the parts.
            click(receipt, "DetModifP");
            click(receipt, "OperButP");
        });
        clerk.expect<report::PreviewWindow>([](report::PreviewWindow& preview) { typeKeys(preview, "\n"); });
        click(desk, "OperBut");
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        press(desk, Qt::Key_Escape);
    });
    press(program.main, Qt::Key_F1);

    const SoldCalc paid = loadAccount(program.db, 1).balances[0];
    // The credit gives 1000 - 100 = 900 and takes in the 10 lei, so 60 is left of 950.
    EXPECT_EQ(std::pair(paid.REST, paid.DEPOZ), std::pair(Lei(0), Lei(950 - 900 + 10)));
    ASSERT_EQ(program.all<Chitante>().size(), 1u);
    // The parts still come to the cash received: 1000 - 100 - 890 = 10. Had the saving lost the
    // bonus, REDUCERE would not be 100.
    EXPECT_EQ(ReceiptParts::of(program.all<Chitante>()[0]),
              (ReceiptParts{.DEPOZIT = 10 - 900, .CURENT = 1000, .REDUCERE = 100}));
}

} // namespace
} // namespace zumiro::test
