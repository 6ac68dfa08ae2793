/*
 * Drives the payment desk and the windows that open from it through their widgets, then compares
 * grids, messages, stored receipts, the log and print jobs with the expected figures. The fixture
 * stores one small account whose sums can be checked by hand. Each test queues a script, opens the
 * desk with atDesk, and usually types amounts and runs a second script in the confirmation through
 * operate. A script has to be queued before the action that opens its window, because it runs
 * during that action. Checks inside a script see the open window; those after atDesk look at what
 * was stored or printed.
 */
#include "collections/store/receipts.h"
#include "collections/ui/desk/debit_details_window.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/receipts/breakdown_dialog.h"
#include "collections/ui/receipts/confirmation_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "core/store/action_log.h"
#include "core/ui/levy_nomenclator.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"
#include "platform/report/ui/preview_window.h"
#include "platform/report/ui/print_dialog.h"
#include "register/ui/fees/fee_dialog.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"
#include "tests/support/windows.h"

#include <QAbstractItemView>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

namespace zumiro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test gets a new instance, so amounts, receipts and numbers start afresh. The database,
// session and settings come from the Office base, which is complete before the members below are
// built.
struct Desk : testing::Test, Office {
    Desk()
    {
        // The day decides the increases: 1 % a month on arrears of 300 is 3 lei for each of
        // January, February and March, the 9 in the first grid row.
        setToday(march15);
        // With the preview off, a receipt needs no script for a further window. The PDF test turns
        // it on again.
        settings.turn("PreviewC", false);
        openCashDesk(*this);
        addAccount(*this, start);
    }

    /// Gives the arrears for the search list.
    Lei atDesk(const std::function<void(TGospodarieF&)>& script)
    {
        // Queued first, since the desk takes up the script while ShowIncasari is still running.
        clerk.expect(script);
        return desktop.window<TGospodarieF>().ShowIncasari(1);
    }

    // Clicks the operate button and plays the script in the confirmation. It needs an amount at
    // the desk: with nothing typed the click ends in an error message and no confirmation opens.
    void operate(TGospodarieF& desk, const std::function<void(TChitantaF&)>& script)
    {
        clerk.expect(script);
        click(desk, "OperBut");
    }

    // A "\n" in the amount stands for Enter and closes the cell. Without it the cell stays open:
    // Esc then drops the amount, while a click on the operate button takes it in.
    static void typeTax(QWidget& desk, int row, const QString& amount)
    {
        typeInCell(desk, "SMDBGrid2", row, "ACHITA", amount);
    }

    // Static, so that it can also be handed to operate as a whole script.
    static void confirm(TChitantaF& dialog) { click(dialog, "OperButP"); }

    // The first tax owes 300 of arrears and 200 less a bonus of 20, the second holds a credit of
    // 50, and the fee owes 30. Members are initialised before the constructor body, which stores
    // this account. Tests that must change nothing compare the stored account with it.
    const Account start =
        accountWith({{.SUMA = 200, .REST = 200, .REDUC = 20, .DATOR = 300, .DATORI = 300}, {.DEPOZ = 50}},
                    {{.DINDATA = {2027, 2, 1}, .DOCJUS = "PV 3", .NR = 3, .SUMA = 30, .SUMA2 = 30}});
    FakePrinter printer;
    // Declared before the clerk, so it is built first and destroyed after it.
    Desktop desktop{session};
    Clerk clerk;
};

TEST_F(Desk, ShowsWhatIsDueAndAddsUpWhatIsTyped)
{
    const Lei arrears = atDesk([&](TGospodarieF& desk) {
        EXPECT_EQ(textOf(desk, "ROLL"), "ROL: 101");
        // Arrears 300, tax 200, bonus 20, leaving 180, then increases of 9: 300 + 180 + 9 = 489.
        // The credit of the second tax shows as -50.
        EXPECT_THAT(gridRows(desk, "SMDBGrid2"), ElementsAre("Impozit pe cladiri|300|200|20|180|9|489|",
                                                             "Impozit pe teren intravilan|-50|0|0|0|0|-50|"));
        EXPECT_THAT(gridRows(desk, "SMDBGrid1"), ElementsAre("01.02.2027|Paza|3|PV 3|0|30|0|30|"));
        // 489 - 50 + 30 of the fee.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "469");
        EXPECT_FALSE(isOffered(desk, "SMDBGrid3") || isOffered(desk, "MajDB"));

        // A double click on an empty row fills in all that is due, here 30, so -40 on the second
        // tax brings the total to -10.
        doubleClickRow(desk, "SMDBGrid1", 0);
        typeTax(desk, 1, "-40\n");
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "-10");
        // The same double click on a row already filled with its due empties it again, which
        // leaves the -40 alone.
        doubleClickRow(desk, "SMDBGrid1", 0);
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "-40");

        // A new day drops the amounts typed so far and computes the dues again. By April the
        // arrears bear 4 times 3 lei, the bonus of 20 is lost and the first instalment bears 1
        // leu.
        type(desk, "LaData", "01.04.2027");
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "0");
        EXPECT_EQ(textOf(desk, "TotPlata1"), QString::number(300 + 12 + 200 + 1 - 50 + 30));
        click(desk, "OperBut");
        EXPECT_EQ(clerk.said(), "Eroare: Operare: Nu aveti nimic operat!\n");

        // The first Esc drops the cell, the second closes the desk.
        typeTax(desk, 0, "77");
        press(desk, Qt::Key_Escape);
        EXPECT_TRUE(desk.isVisible());
        EXPECT_EQ(gridColumn(desk, "SMDBGrid2", "ACHITA")[0], "");
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "0");
        press(desk, Qt::Key_Escape);
        EXPECT_FALSE(desk.isVisible());
    });
    // The search list gets the bare arrears, without the 9 of increases or the tax of this year.
    EXPECT_EQ(arrears, 300);
    EXPECT_EQ(loadAccount(db, 1), start);
}

TEST_F(Desk, AKeyRefusedInAnAmountKeepsTheNextRowOutOfIt)
{
    atDesk([&](TGospodarieF& desk) {
        // The letter stops the typing. The 4, the Enter and the 30 after it must go nowhere, or
        // the 30 would land in the row below as a payment.
        typeTax(desk, 0, "5a4\n30\n");
        EXPECT_EQ(clerk.balloon(), "CellEditor: Aici se scrie doar un numar!" + howToGoOn);
        EXPECT_EQ(desk.focusWidget()->property("text"), "5");
        screenshot(desk, "TGospodarieF-stopped");
        // The 5 is still in the open editor, so neither row holds an amount yet.
        EXPECT_THAT(gridColumn(desk, "SMDBGrid2", "ACHITA"), ElementsAre("", ""));
        // Backspace removes the 5 that was kept; the next Enter stores 54 in the first row.
        typeKeys(desk, "\b54\n");
        EXPECT_THAT(gridColumn(desk, "SMDBGrid2", "ACHITA"), ElementsAre("54", ""));
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "54");
    });
}

TEST_F(Desk, RefusesARefundBeyondTheCreditAndStaysUsable)
{
    atDesk([&](TGospodarieF& desk) {
        typeInCell(desk, "SMDBGrid1", 0, "ACHITA", "-999999\n"); // Enter on the last grid operates
        // The fee has no credit at all, so any refund on it is too much. The message names the
        // amount without its minus sign.
        EXPECT_EQ(clerk.said(), "Eroare: Operare: La Paza (PV 3) plusul este de 0 lei!\n"
                                "Nu puteti restitui sau compensa 999999 lei.\n");
        // The first double click replaces the refused amount and the second empties the row. The
        // fee must end up without an amount, as the receipt below totals only the -50.
        doubleClickRow(desk, "SMDBGrid1", 0);
        doubleClickRow(desk, "SMDBGrid1", 0);
        // One leu over the credit of 50 is refused, while exactly 50 passes below and brings DEPOZ
        // to 0.
        typeTax(desk, 1, "-51\n");
        click(desk, "OperBut");
        EXPECT_THAT(clerk.said(), HasSubstr("La Impozit pe teren intravilan plusul este de 50 lei!"));

        typeTax(desk, 1, "-50\n");
        operate(desk, [&](TChitantaF& dialog) {
            type(dialog, "NumarC", "3");
            confirm(dialog);
        });
    });
    EXPECT_EQ(loadReceipts(db, 1).back().total(), -50);
    EXPECT_EQ(loadAccount(db, 1).balances[1].DEPOZ, 0);
    EXPECT_EQ(loadAccount(db, 1).fees, start.fees);
}

TEST_F(Desk, TakesMoneyOnADayThatHasComeAndAsksBeforeAnEarlierOne)
{
    const QDate january11(2027, 1, 11);
    // No means that no question is expected. Enter answers it with the default button, which must
    // keep the confirmation open and store nothing; Da agrees to the earlier day.
    enum class Asked { No, Enter, Da };
    const std::string ahead = "Data 20.12.2027 nu a venit inca: azi este 11.01.2027!\n"
                              "Un document nu se poate opera cu o data care urmeaza.\n";
    // Each case takes one of three ways: refused at the desk, when it has a refusal but no
    // DinData; refused in the confirmation, when it has both; or carried through to the question
    // or the receipt.
    const struct {
        const char* what;
        QDate today;
        /// Typed at the desk, or in the confirmation; empty to keep the day proposed.
        const char* LaData;
        const char* DinData;
        /// The building tax at the desk, when the case looks at it.
        const char* shown;
        /// Said when it is refused.
        std::string refused;
        Asked asked;
        /// The day of the receipt; none when nothing is stored.
        QDate posted;
    } cases[] = {
        // On 20.12: 12 months of 3 lei on the arrears, 9 of 1 leu on the first instalment and 3 on the
        // second, and the tax has lost its bonus.
        {"20.12 typed on 11.01 shows what is due then, but takes no money",
         january11,
         "20.12.2027",
         "",
         "Impozit pe cladiri|300|200|0|200|48|548|",
         "Eroare: Operare: " + ahead,
         Asked::No,
         {}},
        {"a confirmation dated tomorrow",
         january11,
         "",
         "12.01.2027",
         "",
         "Eroare: Memorare chitanta: Data 12.01.2027 nu a venit inca: azi este 11.01.2027!\n"
         "Un document nu se poate opera cu o data care urmeaza.\n",
         Asked::No,
         {}},
        // On 05.01 the arrears of 300 bear 1 % for January, and the tax its bonus of 20.
        {"six days back, Enter keeps the confirmation",
         january11,
         "05.01.2027",
         "",
         "Impozit pe cladiri|300|200|20|180|3|483|",
         "",
         Asked::Enter,
         {}},
        {"six days back, DA", january11, "", "05.01.2027", "", "", Asked::Da, {2027, 1, 5}},
        {"the desk's own day, by Enter", january11, "", "", "", "", Asked::No, january11},
        {"on 30.12.2026, its own day",
         {2026, 12, 30},
         "",
         "",
         "",
         "Eroare: Operare: Data 30.12.2026 nu este in anul fiscal 2027!\n"
         "In acest program se opereaza numai cu date din 2027.\n",
         Asked::No,
         {}},
        {"on 30.12.2026, the first day of 2027",
         {2026, 12, 30},
         "01.01.2027",
         "",
         "",
         "Eroare: Operare: Data 01.01.2027 nu a venit inca: azi este 30.12.2026!\n"
         "Un document nu se poate opera cu o data care urmeaza.\n",
         Asked::No,
         {}},
    };
    // The cases share one account and its receipts pile up, so receipts are counted from the start
    // of each case. The cases that check a grid row stand before those that post, because a
    // payment would change the row.
    for (const auto& c : cases) {
        setToday(c.today);
        const std::size_t before = all<Chitante>().size();
        atDesk([&](TGospodarieF& desk) {
            if (*c.LaData)
                type(desk, "LaData", c.LaData);
            if (*c.shown) {
                EXPECT_EQ(gridRows(desk, "SMDBGrid2").at(0), c.shown) << c.what;
            }
            typeTax(desk, 0, "10");
            if (!c.refused.empty() && !*c.DinData) {
                screenshot(desk, "desk-ahead");
                click(desk, "OperBut");
                EXPECT_EQ(clerk.said(), c.refused) << c.what;
                // Leaves only the script of the desk; the count of receipts after atDesk is still
                // checked.
                return;
            }
            operate(desk, [&](TChitantaF& dialog) {
                if (*c.DinData)
                    type(dialog, "DinData", c.DinData);
                // The text holds fixed days, so a case that expects the question must run on
                // 11.01.2027 with a receipt of 05.01.2027.
                const QString question =
                    "Chitanta va purta data 05.01.2027, dar azi este 11.01.2027!\n"
                    "Registrul de casa din 05.01.2027, care poate fi deja listat, se va schimba.";
                if (c.asked == Asked::Enter)
                    clerk.answerWithEnter(question);
                else if (c.asked == Asked::Da)
                    clerk.answer(question, Raspuns::Da);
                // The button is clicked once a date has been typed. Otherwise Enter alone has to
                // do, which also covers confirming without the mouse.
                if (*c.DinData)
                    confirm(dialog);
                else
                    typeKeys(dialog, "\n");
                // For an accepted case the expected text is empty, so an unexpected message fails
                // it as well.
                EXPECT_EQ(clerk.said(), c.refused) << c.what;
                if (c.asked == Asked::Enter) {
                    // Declining leads back to the date, the field to be corrected.
                    EXPECT_EQ(focused(dialog), "DinData") << c.what;
                }
            });
        });
        // A default QDate is invalid, which marks the cases that store nothing.
        if (c.posted.isValid()) {
            ASSERT_EQ(all<Chitante>().size(), before + 1) << c.what;
            EXPECT_EQ(all<Chitante>().back().DATAI, c.posted) << c.what;
        } else {
            EXPECT_EQ(all<Chitante>().size(), before) << c.what;
        }
    }
}

/// The pixels of a button that its focus changes from the same place without it by a lightness of 100
/// or more: a ring that a cashier sees at a glance, not a shade of the edge.
int ringPixels(QWidget& window, const QString& button, const QString& elsewhere)
{
    // A window that the test opens is not always made active by the platform of the tests.
    QApplication::setActiveWindow(&window);
    auto& pressed = find<QPushButton>(window, button);
    // The reason for the focus matters, since some styles draw the ring only when the focus came
    // by keyboard.
    pressed.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(pressed.hasFocus()) << button.toStdString();
    const QImage focusedLook = pressed.grab().toImage();
    find<QWidget>(window, elsewhere).setFocus(Qt::TabFocusReason);
    const QImage plainLook = pressed.grab().toImage();
    // Gives the focus back, so that the screenshot taken by the caller shows the ring.
    pressed.setFocus(Qt::TabFocusReason);
    int standing = 0;
    for (int y = 0; y < focusedLook.height(); ++y) {
        for (int x = 0; x < focusedLook.width(); ++x) {
            const int lighter =
                focusedLook.pixelColor(x, y).lightness() - plainLook.pixelColor(x, y).lightness();
            // Adds 1 for each pixel that changed enough. The absolute value counts a ring darker
            // than the button as well as a lighter one.
            standing += std::abs(lighter) >= 100;
        }
    }
    return standing;
}

TEST_F(Desk, TheOperateButtonThatHoldsTheFocusShowsARing)
{
    const auto shows = [](QWidget& window, const QString& button, const QString& elsewhere) {
        // A ring one pixel wide has about 2 * (width + height) pixels, so width + height is half
        // of it: 130 for a button of 100 by 30.
        const QSize size = find<QWidget>(window, button).size();
        // At least half the way round the button.
        EXPECT_GE(ringPixels(window, button, elsewhere), size.width() + size.height())
            << button.toStdString();
        screenshot(window, "focus-" + button);
    };
    atDesk([&](TGospodarieF& desk) {
        shows(desk, "OperBut", "LaData");
        typeTax(desk, 0, "100");
        operate(desk, [&](TChitantaF& dialog) { shows(dialog, "OperButP", "PlatitorE"); });
    });
}

TEST_F(Desk, TheConfirmationOpensOnItsButtonAndItsKindChangesOnlyByChoice)
{
    atDesk([&](TGospodarieF& desk) {
        // Queued here without operate, because the keys typed at the end open this window, not a
        // click.
        clerk.expect<TChitantaF>([&](TChitantaF& dialog) {
            EXPECT_EQ(focused(dialog), "OperButP");
            screenshot(dialog, "confirmation-opened");
            auto& kind = find<QComboBox>(dialog, "TipDoc");
            // Closes the list after each check, so that the next key meets a closed one again.
            const auto stillCash = [&](const char* stray) {
                EXPECT_EQ(kind.currentText(), "CHITANTA") << stray;
                EXPECT_EQ(textOf(dialog, "SeriaL"), "AB") << stray;
                kind.hidePopup();
            };
            const struct {
                Qt::Key key;
                const char* name;
                /// Whether it would step the closed list, which it opens instead.
                bool opens;
            } strays[] = {
                {Qt::Key_Down, "Down", true},
                {Qt::Key_Up, "Up", true},
                {Qt::Key_Right, "Right", false},
                {Qt::Key_Left, "Left", false},
                {Qt::Key_PageDown, "PageDown", true},
                {Qt::Key_End, "End", true},
                {Qt::Key_V, "the letter of VIRAMENT", true},
            };
            for (const auto& stray : strays) {
                find<QWidget>(dialog, "OperButP").setFocus();
                // Pressed twice because the first press may move the focus from the button to the
                // list, where the second could then change the kind.
                press(dialog, stray.key); // on the button, and then wherever the focus went
                press(dialog, stray.key);
                stillCash(stray.name);
                kind.setFocus();
                press(dialog, stray.key); // on the list itself
                // The keys marked true open the list and leave the choice to the cashier; Left and
                // Right do nothing to it.
                EXPECT_EQ(kind.view()->isVisible(), stray.opens) << stray.name;
                stillCash(stray.name);
            }
            // One notch of the wheel towards the user, which would step a plain closed QComboBox
            // to its next entry. The event is sent straight to the list, so it arrives wherever
            // the pointer is.
            QWheelEvent wheel({5, 5}, kind.mapToGlobal(QPoint(5, 5)), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&kind, &wheel);
            stillCash("the wheel");

            choose(dialog, "TipDoc", "VIRAMENT");
            EXPECT_EQ(textOf(dialog, "SeriaL"), "O.P.") << "a choice made in the list";
            // Back to cash, because the receipt checked at the end must be a cash one.
            choose(dialog, "TipDoc", "CHITANTA");
            find<QWidget>(dialog, "OperButP").setFocus();
            typeKeys(dialog, "\n");
        });
        // Three Enters for three rows: 100 on the first tax, 0 on the second and 0 on the fee. The
        // last one operates.
        typeKeys(desk, "100\n0\n0\n"); // Enter on the last ACHITA row opens it
    });
    ASSERT_EQ(all<Chitante>().size(), 1u);
    EXPECT_EQ(all<Chitante>()[0].TIP, cashReceipt);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(Desk, RefusesADayThatIsNoneWhenItsDateIsLeft)
{
    atDesk([&](TGospodarieF& desk) {
        // The date is checked however it is left, by Enter or by Tab, and both keep the focus in
        // it.
        for (const char* leaving : {"\n", "\t"}) {
            type(desk, "LaData", QString("31022027") + leaving);
            EXPECT_EQ(clerk.balloon(), "LaData: Data incorecta!") << leaving;
            EXPECT_EQ(focused(desk), "LaData");
        }
        // The 28 replaces just the day, so month and year survive the refusal and need no second
        // typing.
        typeKeys(desk, "28\n");
        EXPECT_EQ(textOf(desk, "LaData"), "28.02.2027");
        EXPECT_EQ(focused(desk), "SMDBGrid2");
        press(desk, Qt::Key_Escape);
    });
}

TEST_F(Desk, InAClosedYearOnlyShows)
{
    // Paid while the year is still open, so that the history has a receipt to show.
    pay(*this, {{10}});
    setToday({2028, 1, 10});
    settings.AnBlocat = true;
    atDesk([&](TGospodarieF& desk) {
        // Today is already 10.01.2028, but the desk proposes the last day of its own year.
        EXPECT_EQ(textOf(desk, "LaData"), "31.12.2027");
        for (const char* name : {"OperBut", "AddTaxaB", "SomBut", "CertifBut", "FaraDebB"})
            EXPECT_FALSE(isOffered(desk, name)) << name;
        // More Enters than there are rows. In an open year the amount would lead to a
        // confirmation; none is expected here.
        typeKeys(desk, "5\n\n\n\n");
        clerk.expect<TFIstoricChit>([](TFIstoricChit& history) {
            EXPECT_TRUE(isOffered(history, "ListChitB"));
            // An old receipt can still be listed, but not changed or cancelled.
            EXPECT_FALSE(isOffered(history, "ModiChitB") || isOffered(history, "AnulChitB"));
        });
        click(desk, "IstClickB");
    });
}

TEST_F(Desk, ChecksTheReceiptAndWritesNothingWhenGivenUp)
{
    // Another household already has AB 41, the very number that comes next for this cashier, so
    // the check for duplicates must stop the receipt.
    add(Chitante{.IDCHIT = 90, .IDGOS = 7, .SERIA = "AB", .NR = 41, .ROL = "555"});
    // Closes 2026, which is why 31.12.2026 is refused below and 01.01.2027 passes.
    ScrieSet(db, "VARIABILE", "ANINCHIS", "2026");
    atDesk([&](TGospodarieF& desk) {
        typeTax(desk, 0, "100");
        operate(desk, [&](TChitantaF& dialog) {
            type(dialog, "DinData", "31.12.2026");
            confirm(dialog);
            EXPECT_THAT(clerk.said(), HasSubstr("Memorare chitanta: Anul 2026 este inchis!"));
            type(dialog, "DinData", "01.01.2027");
            // A payer of blanks counts as missing, and the word is caught in small letters too.
            for (const auto& [payer, problem] :
                 {std::pair(" ", "Nu ati scris Platitorul!"), {"anulat", "ANULAT"}}) {
                type(dialog, "PlatitorE", payer);
                confirm(dialog);
                EXPECT_THAT(clerk.balloon(), HasSubstr(problem));
            }
            type(dialog, "PlatitorE", "POP ANA");
            confirm(dialog);
            EXPECT_THAT(clerk.said(),
                        HasSubstr("Verificare de dubluri: Mai exista chitanta aceasta la  ROL 555 !"));
        });
        // Giving up the confirmation keeps the amounts typed at the desk.
        EXPECT_EQ(textOf(desk, "TotalAchitatL"), "100");
    });
    EXPECT_EQ(loadAccount(db, 1), start);
    // A receipt that was not stored uses up no number: 41 is still the next one.
    EXPECT_EQ(nextCashReceipt(db, session.UtilizatorCurent).NR, 41);
}

TEST_F(Desk, AMissingAccountCodeIsAddedFromTheReceipt)
{
    // The debit belongs to a group without an account code, which the receipt needs before it can
    // be stored.
    add(Debit{.IDDEB = 1, .IDGOS = 1, .GRUPA = "Chirie", .SUMAC = 40});
    atDesk([&](TGospodarieF& desk) {
        doubleClickRow(desk, "SMDBGrid3", 0);
        operate(desk, [&](TChitantaF& dialog) {
            confirm(dialog);
            EXPECT_THAT(clerk.balloon(), HasSubstr("Nu aveti Contul la Chirie!"));
            click(dialog, "DetModifP");
            EXPECT_THAT(clerk.said(), HasSubstr("numai impozitele"));
            clerk.expect<TFClasificare>([&](TFClasificare&) {
                // Stands in for the cashier adding the code in that window. The confirmation has
                // to find it afterwards without being opened again.
                add(CODCL{9, "Chirie", "3002.F", "3002.J", "T"});
            });
            click(dialog, "CodClasifP");
            confirm(dialog);
        });
    });
    EXPECT_EQ(all<Chitante>().at(0).CODCLAS, "3002.F");
}

TEST_F(Desk, PostsEveryKindOfDocument)
{
    // The stored text is type, series, number and total, so "V|O.P.|77|10" is a transfer of 10 lei
    // with the number 77. A negative total pays money out, and 20 against -20 settles a debt from
    // the credit with a total of 0. Together the cases use 30 of the credit of 50.
    const struct {
        const char* onArrears;
        const char* onCredit;
        const char* document;
        const char* number;
        const char* stored;
    } cases[] = {
        {"10", "0", "CARD BANCAR", "0", "V|CARD BANCA|0|10"},
        {"10", "0", "VIRAMENT", "77", "V|O.P.|77|10"},
        {"10", "0", "ONLINE", "8", "V|ONLINE|8|10"},
        {"0", "-5", "DISPOZITIE DE PLATA", "3", "D|-|3|-5"},
        {"0", "-5", "VIRAMENT", "4", "V|O.P.|4|-5"},
        {"20", "-20", "Nota contabila", "6", "N|-|6|0"},
    };
    atDesk([&](TGospodarieF& desk) {
        for (const auto& c : cases) {
            typeTax(desk, 0, c.onArrears);
            typeTax(desk, 1, c.onCredit);
            operate(desk, [&](TChitantaF& dialog) {
                // Where the number is offered from the start, confirming without one must be
                // refused first.
                if (isOffered(dialog, "NumarC")) {
                    confirm(dialog);
                    EXPECT_EQ(clerk.balloon(), "NumarC: Numar incorect!");
                }
                choose(dialog, "TipDoc", c.document);
                type(dialog, "NumarC", c.number);
                // Each line shows the document as it will be written.
                const QStringList shown = gridRows(dialog, "SMDBGrid2").at(0).split('|');
                EXPECT_EQ(shown.size(), 15);
                // Picks type, series, number and document from the line and compares them in that
                // order. The transfer numbered 77 gives "V|O.P.|77|VIRAMENT|1"; section() cuts the
                // total off the expected text.
                EXPECT_EQ(QStringList({shown[11], shown[2], shown[3], shown[1], shown[14]}).join('|'),
                          QString(c.stored).section('|', 0, 2) + '|' + c.document + "|1");
                confirm(dialog);
            });
            const Receipt receipt = loadReceipts(db, 1).back();
            const Chitante& head = receipt.head();
            EXPECT_EQ(QStringList({head.TIP, head.SERIA.trimmed(), QString::number(head.NR),
                                   receipt.total().toString()})
                          .join('|'),
                      c.stored);
        }
    });
    EXPECT_EQ(printer.jobs.size(), 1u) << "the card";
    // None of these documents may use up a number of the cash receipts.
    EXPECT_EQ(nextCashReceipt(db, session.UtilizatorCurent).NR, 41);
    EXPECT_EQ(loadLog(session, LogScope::General).back().ACTIUNE, "Operat N nr.6");
}

TEST_F(Desk, PostsTheCashiersBreakdownOnceAlthoughThePrinterFails)
{
    printer.broken = true;
    atDesk([&](TGospodarieF& desk) {
        typeTax(desk, 0, "100");
        operate(desk, [&](TChitantaF& dialog) {
            clerk.expect<TFModificare>([&](TFModificare& breakdown) {
                // These parts do not make up the 100 of the line, so the breakdown is refused and
                // stays open for the correction.
                typeKeys(breakdown, "0\n\n\n90\n\n0\n");
                EXPECT_THAT(clerk.said(), HasSubstr("trebuie sa fie 100!"));
                type(breakdown, "Curent", "100");
                click(breakdown, "MemoBut");
            });
            doubleClickRow(dialog, "SMDBGrid2", 0);
            auto& button = find<QPushButton>(dialog, "OperButP");
            // Two clicks in a row, as from an impatient hand, must still store a single receipt.
            button.click();
            button.click();
        });
        EXPECT_THAT(clerk.said(), HasSubstr("Imprimanta nu este pregatita"));
        // The payment stands although nothing was printed. The 100 went to the tax of this year as
        // the breakdown asked, not to the arrears: 300 + 80 + 9 = 389.
        EXPECT_EQ(gridRows(desk, "SMDBGrid2").at(0), "Impozit pe cladiri|300|200|20|80|9|389|");
    });
    ASSERT_EQ(all<Chitante>().size(), 1u);
    EXPECT_EQ(ReceiptParts::of(all<Chitante>()[0]), ReceiptParts{.CURENT = 100});
}

TEST_F(Desk, ShowsItsOwnPreviewOfAReceiptThatNoProgramOpens)
{
    settings.turn("FormatPDF", true);
    // Reports that no program took the document, which makes the desk fall back on its own
    // preview.
    os::setDocumentOpener([](const QString&) { return false; });
    atDesk([&](TGospodarieF& desk) {
        typeTax(desk, 0, "100");
        clerk.expect<report::PreviewWindow>([&](report::PreviewWindow& preview) {
            EXPECT_THAT(clerk.said(), HasSubstr("Nici un program nu poate arata chitanta in format PDF!"));
            // Enter in the preview prints, which gives the one job counted below.
            typeKeys(preview, "\n");
        });
        operate(desk, confirm);
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_THAT(reportText(printer.jobs[0].report).toStdString(), HasSubstr("POP ION"));
}

TEST_F(Desk, AReceiptGoesToAPdfFileAndGivingUpAnotherPrinterComesBackToItsPages)
{
    settings.turn("PreviewC", true);
    // An existing file that must neither be offered as a target nor overwritten.
    os::writeFile(scratch("luata.pdf"), "an earlier receipt");
    const auto choosePrinter = [](report::PreviewWindow& preview) {
        press(preview, Qt::Key_M, Qt::AltModifier); // the button is pressed once it has been seen going down
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.isVisible(); }));
    };
    atDesk([&](TGospodarieF& desk) {
        typeTax(desk, 0, "100");
        // The confirmation opens first although operate queues it last, so scripts are matched to
        // windows by type. Scripts for the same type are used in the order queued: the first print
        // dialog is given up, and the second takes the file.
        clerk.expect<report::PreviewWindow>(choosePrinter);
        clerk.expect<report::PrintDialog>([](report::PrintDialog& dialog) { press(dialog, Qt::Key_Escape); });
        clerk.expect<report::PreviewWindow>(choosePrinter);
        clerk.expect<report::PrintDialog>([&](report::PrintDialog& dialog) {
            EXPECT_EQ(itemsOf(dialog, "Printers").last(), "Fisier PDF");
            choose(dialog, "Printers", "Fisier PDF");
            // An empty path, a name without a directory, a directory that does not exist, and a
            // file that does. "LUATA" shows that ".pdf" is added and that case makes no
            // difference.
            const std::pair<QString, QString> refused[] = {
                {"", "Scrieti calea completa a fisierului PDF!"},
                {"chitanta", "Scrieti calea completa a fisierului PDF!"},
                {scratch("lipsa/chitanta"),
                 "Directorul " + QDir::toNativeSeparators(scratch("lipsa")) + " nu exista!"},
                {scratch("LUATA"), "Fisierul LUATA.pdf exista deja: alegeti alt nume!"},
            };
            for (const auto& [typed, problem] : refused) {
                type(dialog, "PdfFile", typed);
                typeKeys(dialog, "\n");
                EXPECT_EQ(textOf(dialog, "Problem"), problem);
                // Each refusal must leave the dialog open for the next try. A failure ends this
                // script, as the dialog would be gone.
                ASSERT_TRUE(dialog.isVisible());
            }
            type(dialog, "PdfFile", scratch("chitanta"));
            typeKeys(dialog, "\n");
        });
        operate(desk, confirm);
    });
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(opened, QStringList{scratch("chitanta.pdf")});
    EXPECT_THAT(pdfText(opened[0]).toStdString(), HasSubstr("POP ION"));
    EXPECT_EQ(os::readFile(scratch("luata.pdf")), "an earlier receipt");
}

TEST_F(Desk, RecomputesWhenAColleagueWasQuicker)
{
    atDesk([&](TGospodarieF& desk) {
        typeTax(desk, 0, "489");
        operate(desk, [&](TChitantaF& dialog) {
            // Another payment of 309, the arrears of 300 and the increases of 9, arrives while the
            // confirmation is open. The 489 typed before is then more than is due.
            pay(*this, {{309}});
            confirm(dialog);
        });
        EXPECT_THAT(clerk.said(), HasSubstr("Nu s-a operat nimic."));
        // The desk shows the new state, with only the tax less its bonus left: 200 - 20 = 180.
        EXPECT_EQ(gridRows(desk, "SMDBGrid2").at(0), "Impozit pe cladiri|0|200|20|180|0|180|");
    });
    // The one receipt is the colleague's.
    EXPECT_EQ(all<Chitante>().size(), 1u);
}

TEST_F(Desk, OffersTheBonusAgainAfterACancellation)
{
    // Pays all that is due, with the bonus already taken off. The cancellation must bring back the
    // bonus as well as the debt, so that 489 is due again.
    pay(*this, {{489}});
    atDesk([&](TGospodarieF& desk) {
        clerk.expect<TFIstoricChit>([&](TFIstoricChit& history) {
            // The answer is queued before the click, since the question appears while the click is
            // handled.
            clerk.answer("Anulati chitanta selectata ?", Raspuns::Da);
            click(history, "AnulChitB");
            EXPECT_THAT(clerk.said(), HasSubstr("Operatiunea a fost anulata!"));
        });
        click(desk, "IstClickB");
        EXPECT_EQ(gridRows(desk, "SMDBGrid2").at(0), "Impozit pe cladiri|300|200|20|180|9|489|");
    });
    const Log entry = loadLog(session, LogScope::General).back();
    EXPECT_EQ(entry.ROL + ": " + entry.ACTIUNE, "101: Anulat Chitanta AB nr.41 / 15.03.2027 - POP ION");
}

TEST_F(Desk, ListsAnAddedFeeAtOnce)
{
    ScrieSet(db, serverSection, "IDDAT", "50");
    atDesk([&](TGospodarieF& desk) {
        clerk.expect<TFTaxe>([](TFTaxe& fee) {
            choose(fee, "CreantaBox", "Paza");
            type(fee, "Suma", "100");
            type(fee, "Reduc", "10");
            click(fee, "MemoBut");
        });
        click(desk, "AddTaxaB");
        // The new fee of 100 less 10 stands beside the old one of 30 without the desk being opened
        // again.
        EXPECT_THAT(gridColumn(desk, "SMDBGrid1", "Total de plata"), ElementsAre("30", "90"));
    });
    EXPECT_EQ(all<Datorii>().back().REDUCP, 10);
}

TEST_F(Desk, DetailsWhatWasDebited)
{
    // Two debits on the same tax with opposite signs and one on another tax, so that grouping,
    // units and the minus sign can all be seen.
    add(Debit{1,
              1,
              impozitIntravilan,
              "Act 1",
              4,
              "Cumparare",
              "Curti cu constructii",
              june15,
              {},
              {},
              {},
              {"250"},
              12},
        Debit{2, 1, impozitIntravilan, "Act 2", 5, "Vanzare", "Arabil", june15, {}, {}, {}, {"0.35"}, -7},
        Debit{3, 1, impozitTransport, "Act 3", 6, "Cumparare", "Autoturism", june15, {}, {}, {}, {"1"}, 80});
    atDesk([&](TGospodarieF& desk) {
        clerk.expect<TFDetaliiDebite>([](TFDetaliiDebite& details) {
            // Rows are grouped by the name of the tax or fee and not by date, so the fee of
            // February comes last. The arrears appear as a list dated the last day of the year
            // before. Each row carries its own unit: 250 mp, 0.35 ha or 1 buc.
            EXPECT_THAT(
                gridRows(details, "SMDBGrid1"),
                ElementsAre("31.12.2026|Impozit pe cladiri|*** Lista Ramasite|||-|1|300|0",
                            "15.06.2027|Impozit pe mijloace de transport|Autoturism|6|Act 3|buc|1|0|80",
                            "15.06.2027|Impozit pe teren intravilan|Arabil|5|Act 2|ha|0.35|0|-7",
                            "15.06.2027|Impozit pe teren intravilan|Curti cu constructii|4|Act 1|mp|250|0|12",
                            "01.02.2027|Paza||3|PV 3||1|0|30"));
        });
        click(desk, "DetaliiDeb");
    });
}

} // namespace
} // namespace zumiro::test
