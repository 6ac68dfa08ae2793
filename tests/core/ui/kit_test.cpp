/*
 * Plays a clerk at the keyboard and mouse in windows built with the ui kit, and checks their
 * texts, focus, balloons and results. Three small dialogs and a grid window supply the fields,
 * tabs and cells under test. A test queues a script with clerk.expect and then calls run(), during
 * which the script plays in the open window, so the script has to be queued first. The desktop
 * hands out the same window again for the same type, so values and settings carry over from one
 * run to the next within a test.
 */
#include "platform/base/error.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

#include <QTest>

#include <gtest/gtest-spi.h>

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// The fields are declared below the constructor yet are ready when its body runs, because C++
// initialises members before the body. Their initialisers must not depend on anything the body
// sets up.
class FeeDialog : public Dialog {
public:
    explicit FeeDialog(Desktop& desktop) : Dialog(desktop, "Taxa")
    {
        setHeading("Completati taxa", Icon::Money);
        setBody(ui::column({
            ui::form({{"Numele", Nume}, {"Localitatea", Satul}, {"Din data", Data}, {"Tip", Tip}}),
            ui::group("Valoare", ui::form({{"Suma", ui::row({Suma, "lei", ui::stretch})}, {"", Scutit}})),
        }));
        addButton("Tipareste", "&Tipareste", Icon::Print, [] { throw Error("Imprimanta lipseste!"); });
        addConfirm();
        addCancel();
        // Four entries become two: "Valea Mare" differs from the first in case alone and the blank
        // one is dropped.
        UmpleCombo(Satul, {"VALEA MARE", "Valea Mare", " ", "DEALU"});
    }

    QLineEdit* const Nume = ui::upperEdit("Nume", 40);
    QComboBox* const Satul = ui::editableCombo("Satul", 32);
    QDateEdit* const Data = ui::dateEdit("Data");
    QComboBox* const Tip = ui::combo("Tip", {"FIZICA", "JURIDICA"});
    TNumericF* const Suma = ui::numericF("Suma", 6, 2);
    QCheckBox* const Scutit = ui::checkBox("Scutit", "Scutit de majorari");
    // Tests replace this to count saves or to make one fail. It is read at the moment check()
    // calls it, so a change made while the window is open counts at the next confirmation.
    ui::Handler save = [] {};

private:
    // Runs on confirmation. The amount is required before save() is called, so a Suma of 0 ends in
    // a balloon. An exception from save() skips the return, and the window stays open.
    bool check() override
    {
        ui::require(Suma->Valoare() > 0, Suma, "Suma incorecta!");
        save();
        return true;
    }
};

// An aggregate, so a row may give its first values and leave the rest: {"Auto", 9} has no date and
// nothing paid.
struct Due {
    QString name;
    int amount = 0;
    std::optional<QDate> date;
    Fixed paid;
};

class DuesDialog : public Dialog {
public:
    explicit DuesDialog(Desktop& desktop) : Dialog(desktop, "Datorii", {620, 380})
    {
        setHeading("Datorii", Icon::List);
        setBody(ui::column(
            {ui::above("Cauta", Filtru), ui::pages("Pagini", {{"Curente", Lista}, {"Vechi", "-"}})}));
        addConfirm();
        // Down pressed in Filtru moves the grid's current row while the focus stays in the filter.
        Lista->steerFrom({Filtru});
        Lista->sortOnTitleClick();
        // The limit is strict: Teren with 100 turns red, while a row of exactly 50 would not.
        Lista->setRowLook(
            [](const Due& due) { return due.amount > 50 ? ui::Look{.text = ui::colour::red} : ui::Look{}; });
        Lista->setRows({{"Teren", 100, QDate(2027, 3, 31)}, {"Auto", 9}, {"Cladiri", 20}});
    }

    QLineEdit* const Filtru = ui::textEdit("Filtru");
    // The amount is a whole number shown with two decimals, 100 as 100.00, and a paid value of
    // zero shows as blank. ACHITA is the one column that takes typing, and its lambda writes the
    // number back into the row.
    Grid<Due>* const Lista = ui::grid<Due>(
        "Lista",
        {
            {"Denumire", 200, &Due::name},
            {"Suma", 80, &Due::amount, {.decimals = 2, .look = {.background = ui::colour::paleYellow}}},
            {"Data", 80, &Due::date},
            GridColumn<Due>("ACHITA", 80, &Due::paid, {.blankZero = true})
                .typedAsNumber(6, 0, [](Due& due, Fixed lei) { due.paid = lei; }),
        });
};

/// A number of each kind, each followed by the next, as a clerk types them without looking.
class NumbersDialog : public Dialog {
public:
    explicit NumbersDialog(Desktop& desktop) : Dialog(desktop, "Numere")
    {
        setBody(ui::form({{"Suma", Suma}, {"SUMA", SUMA}, {"Anul", Anul}, {"Cota", Cota}, {"Rest", Rest}}));
        addConfirm();
    }

    // Suma and SUMA differ in case alone, so a field has to be looked up by its exact name.
    // numericF is given whole digits and decimals; numericEdit is given a number whose own
    // decimals decide whether a point is accepted.
    TNumericF* const Suma = ui::numericF("Suma", 6, 2);
    TNumericF* const SUMA = ui::numericF("SUMA", 5, 0);
    TNumericF* const Anul = ui::numericF("Anul", 4, 0);
    TNumericEdit* const Cota = ui::numericEdit("Cota", 9999);
    TNumericEdit* const Rest = ui::numericEdit("Rest", 9999.99_fx);
};

/// Rates on two pages of tabs, saved together.
class RatesDialog : public Dialog {
public:
    explicit RatesDialog(Desktop& desktop) : Dialog(desktop, "Cote")
    {
        setBody(ui::pages("Pagini",
                          {{"Teren", ui::form({{"Cota", Cota}})}, {"Auto", ui::form({{"Taxa", Taxa}})}}));
        addConfirm();
        addCancel();
    }

    TNumericEdit* const Cota = ui::numericEdit("Cota", 9999);
    TNumericEdit* const Taxa = ui::numericEdit("Taxa", 9999);
};

// Member order matters: the desktop is built on office.session and the windows come from the
// desktop. Destruction runs backwards, so the desktop goes while the session still exists.
struct WindowKit : testing::Test {
    Office office;
    Desktop desktop{office.session};
    Clerk clerk;
    FeeDialog& fee = desktop.window<FeeDialog>();
    DuesDialog& dues = desktop.window<DuesDialog>();
};

TEST_F(WindowKit, NothingTypedAfterARefusedKeyLandsAnywhere)
{
    // In "5a4" the letter is refused and the 4 after it dropped, which leaves 5. A refused leading
    // minus leaves SUMA empty but Cota at 0, because the two kinds of edit differ in what an
    // emptied field shows.
    const struct {
        const char *field, *keys, *left, *problem;
    } cases[] = {
        {"Suma", "5a4", "5", "Aici se scrie doar un numar!"},
        {"Suma", "12.555", "12.55", "Numarul are prea multe zecimale!"},
        {"SUMA", "10,50", "10", "Aici se scrie un numar intreg, fara zecimale!"},
        {"SUMA", "-120", "", "Numarul nu poate fi negativ!"},
        {"SUMA", "12-0", "12", "Numarul nu poate fi negativ!"},
        {"Anul", "19.90", "19", "Aici se scrie un numar intreg, fara zecimale!"},
        {"Anul", "19901", "1990", "Numarul are prea multe cifre!"},
        {"Cota", "1,5", "1", "Aici se scrie un numar intreg, fara zecimale!"},
        {"Cota", "-120", "0", "Numarul nu poate fi negativ!"},
        {"Cota", "7e5", "7", "Aici se scrie doar un numar!"},
        {"Rest", "3-", "3", "Numar incorect!"},
    };
    NumbersDialog& numbers = desktop.window<NumbersDialog>();
    clerk.expect<NumbersDialog>([&](NumbersDialog& w) {
        for (const auto& c : cases) {
            // Enter, the next field's value and Enter again, as typed by habit.
            type(w, c.field, QString(c.keys) + "\n77\n");
            EXPECT_EQ(clerk.balloon(), std::string(c.field) + ": " + c.problem + howToGoOn)
                << c.field << " " << c.keys;
            EXPECT_EQ(textOf(w, c.field), c.left) << c.keys;
            EXPECT_EQ(focused(w), c.field) << c.keys;
            ASSERT_TRUE(w.isVisible()) << c.keys;
            for (const char* other : {"Suma", "SUMA", "Anul", "Cota", "Rest"})
                EXPECT_NE(textOf(w, other), "77") << c.keys << " went into " << other;
            // Nor does the mouse confirm the number that the refused key left.
            click(w, "MemoBut");
            EXPECT_EQ(clerk.balloon(), std::string(c.field) + ": " + c.problem + howToGoOn) << c.keys;
            ASSERT_TRUE(w.isVisible()) << c.keys;
            // Puts the field right again, so that the next case starts with no refused number
            // waiting in the window.
            type(w, c.field, "0");
        }
        screenshot(w, "NumbersDialog");
        // Erasing puts the field right, and the typing goes on from there.
        type(w, "SUMA", "10,50\n");
        EXPECT_EQ(clerk.balloon(), "SUMA: Aici se scrie un numar intreg, fara zecimale!" + howToGoOn);
        // The backspaces bring 10 down to 0, which the first 1 then replaces, giving 11.
        typeKeys(w, "\b\b\b11\n1990\n");
        EXPECT_EQ(textOf(w, "SUMA"), "11");
        EXPECT_EQ(textOf(w, "Anul"), "1990");
        EXPECT_EQ(focused(w), "Cota");
        // So does moving the caret.
        typeKeys(w, "1.5");
        // End leaves the text as it was, but moving the caret lifts the refusal, so the 2 joins
        // the 1 and makes 12.
        press(w, Qt::Key_End);
        typeKeys(w, "2\n");
        EXPECT_EQ(textOf(w, "Cota"), "12");
        EXPECT_EQ(focused(w), "Rest");
        // Rest is the last field, so Enter confirms here and run() returns true.
        typeKeys(w, "\n");
    });
    ASSERT_TRUE(numbers.run());
    EXPECT_EQ(numbers.Anul->Valoare(), 1990);
}

TEST_F(WindowKit, ANumberStoppedOnAPageOfTabsWaitsThereForTheSave)
{
    RatesDialog& rates = desktop.window<RatesDialog>();
    clerk.expect<RatesDialog>([&](RatesDialog& w) {
        // The letter o typed for a zero: the 5 stays and the last 0 is dropped.
        type(w, "Cota", "5o0");
        EXPECT_EQ(clerk.balloon(), "Cota: Aici se scrie doar un numar!" + howToGoOn);
        choose(w, "Pagini", "Auto");
        type(w, "Taxa", "7");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Cota: Aici se scrie doar un numar!" + howToGoOn);
        EXPECT_EQ(focused(w), "Cota") << "the balloon turns back to its page";
        // Leaves the stopped Cota on the hidden page when the window closes, so the second run
        // shows that a page out of sight is put right too.
        choose(w, "Pagini", "Auto");
        press(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(rates.run());

    // A window closed leaves nothing to put right, on any of its pages.
    rates.Cota->setText("5");
    clerk.expect<RatesDialog>([&](RatesDialog& w) { click(w, "MemoBut"); });
    EXPECT_TRUE(rates.run());
}

TEST_F(WindowKit, EnterWalksTheFieldsAndConfirmsOnTheLast)
{
    clerk.expect<FeeDialog>([&](FeeDialog& w) {
        // The letter j picks JURIDICA. The next Enter leaves that field, another passes over Suma
        // at 0, and the last, on Scutit, confirms and meets the check on the amount.
        typeKeys(w, "pop ion\nnoua\n31.01.2026\nj\n\n\n");
        EXPECT_EQ(clerk.balloon(), "Suma: Suma incorecta!");
        screenshot(find(w, "Hint1"), "Balloon");
        // The very first key is refused, so nothing of 1o,5 may get in either.
        typeKeys(w, "x1o,5\n");
        EXPECT_EQ(clerk.balloon(), "Suma: Aici se scrie doar un numar!" + howToGoOn);
        screenshot(find(w, "Hint1"), "NumberBalloon");
        EXPECT_EQ(focused(w), "Suma");
        // Backspace lets typing start again, the comma counts as a decimal point, and the space
        // ticks Scutit before the last Enter confirms.
        typeKeys(w, "\b12,5\n \n");
    });
    ASSERT_TRUE(fee.run());
    EXPECT_EQ(fee.Nume->text(), "POP ION");
    EXPECT_EQ(fee.Satul->currentText(), "NOUA");
    EXPECT_EQ(fee.Data->date(), QDate(2026, 1, 31));
    EXPECT_EQ(fee.Tip->currentText(), "JURIDICA");
    EXPECT_EQ(fee.Suma->Valoare(), 12.5_fx);
    EXPECT_TRUE(fee.Scutit->isChecked());
    // The typed NOUA is the field's text but does not join the list.
    EXPECT_THAT(itemsOf(fee, "Satul"), ElementsAre("VALEA MARE", "DEALU"));

    // With Satul hidden, Enter goes from Nume straight to Data.
    ui::showField(fee.Satul, false);
    clerk.expect<FeeDialog>([&](FeeDialog& w) {
        EXPECT_EQ(textOf(w, "Nume"), "POP ION");
        typeKeys(w, "\n");
        EXPECT_EQ(focused(w), "Data");
        // Day and month may be typed with one digit when dots part them; eight digits, as below,
        // need no dots.
        typeKeys(w, "5.3.2025");
        EXPECT_EQ(w.Data->date(), QDate(2025, 3, 5));
        type(w, "Data", "30022027\n");
        EXPECT_EQ(clerk.balloon(), "Data: Data incorecta!");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "Data: Data incorecta!");
        EXPECT_EQ(textOf(w, "Data"), "30.02.2027");
        type(w, "Data", "28.02.2027");
        // Typed over 28.02.2027, where day 31 does not fit the month still standing in the field.
        // The day has to be accepted before the new month arrives.
        type(w, "Data", "31.12.2027");
        EXPECT_EQ(w.Data->date(), QDate(2027, 12, 31));
        QTest::keyClick(w.Data, Qt::Key_Q, Qt::AltModifier);
        EXPECT_EQ(textOf(w, "Data"), "31.12.2027");
        w.Data->selectAll();
        QTest::keyClick(w.Data, Qt::Key_X, Qt::ControlModifier);
        // The whole date was selected and Ctrl+X pressed just before, and eight digits must still
        // give a full date.
        typeKeys(w, "15102027");
        EXPECT_EQ(w.Data->date(), QDate(2027, 10, 15));
        press(w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_FALSE(desktop.window<FeeDialog>().run());
}

TEST_F(WindowKit, ADateIsTypedWholeAndNoneIsLeftHalfTyped)
{
    clerk.expect<FeeDialog>([&](FeeDialog& w) {
        type(w, "Data", "01.11.2027");
        // Clicked in the middle of the date, or come back to it, the clerk types it from its first digit.
        clickInto(w, "Data", 7);
        // Position 7 lies inside the year of 01.11.2027. Checking it proves that the digits below
        // start at the day by themselves, not because the click had moved the caret there.
        EXPECT_EQ(w.Data->findChild<QLineEdit*>()->cursorPosition(), 7);
        typeKeys(w, "15061990");
        EXPECT_EQ(w.Data->date(), QDate(1990, 6, 15));
        typeKeys(w, "\t");
        EXPECT_EQ(focused(w), "Tip");
        press(w, Qt::Key_Backtab);
        // Tab is held back by an impossible date just as Enter is, and the text stays as typed for
        // the clerk to mend.
        typeKeys(w, "31022027\t");
        EXPECT_EQ(clerk.balloon(), "Data: Data incorecta!");
        screenshot(w, "FeeDialog");
        EXPECT_EQ(focused(w), "Data");
        EXPECT_EQ(textOf(w, "Data"), "31.02.2027");
        typeKeys(w, "\n");
        EXPECT_EQ(clerk.balloon(), "Data: Data incorecta!");
        EXPECT_EQ(focused(w), "Data");
        // Two digits are enough: they replace the day, and 02.2027 stays from the refused date.
        typeKeys(w, "28\n");
        EXPECT_EQ(focused(w), "Tip");
        EXPECT_EQ(w.Data->date(), QDate(2027, 2, 28));
    });
    // The script neither confirms nor cancels, so the result is not looked at.
    fee.run();
}

TEST_F(WindowKit, ConfirmsOnceHoweverOftenItIsPressed)
{
    int saved = 0;
    auto& button = find<QPushButton>(fee, "MemoBut");
    // Presses the button again from inside the save, the tightest case of a double confirmation;
    // without a guard it would call itself without end.
    fee.save = [&] {
        ++saved;
        button.click();
    };
    clerk.expect<FeeDialog>([&](FeeDialog& w) {
        type(w, "Suma", "5");
        press(w, Qt::Key_M, Qt::AltModifier);
        button.click();
        // Escape after the confirmation must not turn the answer into a cancel, so run() still
        // returns true.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_TRUE(fee.run());
    EXPECT_EQ(saved, 1);
}

TEST_F(WindowKit, AFailureShowsOneBoxAndLeavesTheWindowUsable)
{
    // Not the program's own Error, so the box speaks of an unexpected error, whereas the text of
    // an Error is shown to the user.
    fee.save = [] { throw std::out_of_range("index"); };
    clerk.expect<FeeDialog>([&](FeeDialog& w) {
        click(w, "Tipareste");
        EXPECT_EQ(clerk.said(), "Eroare: Operatiunea nu a reusit: Imprimanta lipseste!\n");
        type(w, "Suma", "5");
        click(w, "MemoBut");
        EXPECT_THAT(clerk.said(), HasSubstr("eroare neasteptata"));
        // The second click goes through because the window stayed open and now finds a save that
        // does not throw.
        fee.save = [] {};
        click(w, "MemoBut");
    });
    EXPECT_TRUE(fee.run());
}

TEST_F(WindowKit, MessagesAnswerWithTheButtonPressed)
{
    for (const Raspuns answer : {Raspuns::Da, Raspuns::Nu, Raspuns::Renunt}) {
        clerk.answer("Stergere: Sigur?", answer);
        // The leading \r does not reach the text that the clerk matches, which is plain "Sigur?".
        EXPECT_EQ(Mesaj("Stergere", "\rSigur?", TipMesaj::Confirmare, ButoaneMesaj::DaNu), answer);
    }
    // No answer is queued for this call, and it still comes back, with Renunt.
    EXPECT_EQ(Mesaj("Nimic", "Fara butoane", TipMesaj::Eroare, ButoaneMesaj{}), Raspuns::Renunt);

    // Tags are shown as typed, not taken as formatting, and \r\n becomes a single \n.
    showWarning("Titlu", "<b>unu</b>\r\ndoi");
    EXPECT_EQ(clerk.said(), "Atentie !: Titlu: <b>unu</b>\ndoi\n");
    // Enter gives DA, but NU where DA would destroy.
    clerk.answerWithEnter("Salvare");
    EXPECT_TRUE(askYesNo("Salvare", "Salvam?"));
    clerk.answerWithEnter("Stergere");
    EXPECT_FALSE(askBeforeHarm("Stergere", "Sigur?"));
}

TEST_F(WindowKit, AnUnexpectedWindowFailsTheTestInsteadOfBlocking)
{
    // No script is queued, so run() has to report one failure that names the window; the macro
    // fails if there is none or more than one.
    EXPECT_NONFATAL_FAILURE(fee.run(), "FeeDialog");
}

TEST_F(WindowKit, ProgressKeepsTheUserOutUntilItsScopeEnds)
{
    {
        // The inner braces are the point of the test: the counter's destructor ends the modal
        // window, which is checked after them.
        TContor contor("Calculez...", 3, TContor::WithStop);
        ASSERT_TRUE(QApplication::activeModalWidget());
        QWidget& window = *QApplication::activeModalWidget();
        EXPECT_TRUE(contor.step());
        screenshot(window, "TContor");
        click(window, "Button1");
        // step() carries the wish to stop back to the working loop: true until the button is
        // clicked, false after.
        EXPECT_FALSE(contor.step());
        EXPECT_TRUE(contor.OprireCeruta());
    }
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(WindowKit, GridSortsAndKeepsItsCurrentRow)
{
    int activated = 0;
    dues.Lista->onActivate([&] { activated = dues.Lista->current()->amount; });
    clerk.expect<DuesDialog>([&](DuesDialog& w) {
        EXPECT_THAT(gridRows(w, "Lista"),
                    ElementsAre("Teren|100.00|31.03.2027|", "Auto|9.00||", "Cladiri|20.00||"));
        // Moves from Teren to Auto, the row that has to stay current through both sorts.
        press(w, Qt::Key_Down);
        EXPECT_EQ(focused(w), "Filtru");
        clickTitle(w, "Lista", "Suma");
        EXPECT_THAT(gridColumn(w, "Lista", "Denumire"), ElementsAre("Auto", "Cladiri", "Teren"));
        // A second click reverses the order to Teren, Cladiri, Auto, so the current Auto is now at
        // position 2, counted from 0.
        clickTitle(w, "Lista", "Suma");
        EXPECT_EQ(w.Lista->current()->name, "Auto");
        EXPECT_EQ(w.Lista->position(), 2);
        // Row 1 as displayed is Cladiri, whose amount is 20.
        doubleClickRow(w, "Lista", 1);
        EXPECT_EQ(activated, 20);
    });
    dues.run();
    dues.Lista->setRows({});
    EXPECT_EQ(dues.Lista->current(), nullptr);
}

TEST_F(WindowKit, GridKeepsWhatIsTypedBeforeTheWindowActs)
{
    clerk.expect<DuesDialog>([&](DuesDialog& w) {
        // Enter opens the first row's cell, 70 is stored by the next Enter, and the 5 begun in the
        // second row is thrown away by Escape.
        typeKeys(w, "\n70\n5");
        press(w, Qt::Key_Escape);
        EXPECT_THAT(gridColumn(w, "Lista", "ACHITA"), ElementsAre("70", "", ""));
        // What follows a refused character is not joined to the digits before it, nor does it go into
        // the next row.
        for (const char* typed : {"1x2", "7.5"}) {
            // Everything after the refused character has to be lost: the second Enter, the 30,
            // Down and the 40.
            typeKeys(w, QString("\n") + typed + "\n30\n");
            press(w, Qt::Key_Down);
            typeKeys(w, "40\n");
            EXPECT_EQ(clerk.balloon(),
                      (typed[1] == 'x' ? "CellEditor: Aici se scrie doar un numar!"
                                       : "CellEditor: Aici se scrie un numar intreg, fara zecimale!") +
                          howToGoOn);
            EXPECT_EQ(w.focusWidget()->property("text"), QString(typed[0]));
            press(w, Qt::Key_Escape);
            EXPECT_THAT(gridColumn(w, "Lista", "ACHITA"), ElementsAre("70", "", ""));
            // Goes back up a row, so that the next Enter opens the last row's cell again.
            press(w, Qt::Key_Up);
        }
        // Stores 12 in the last row, and Enter there also confirms the window.
        typeKeys(w, "\n12\n");
    });
    EXPECT_TRUE(dues.run());
    EXPECT_EQ(dues.Lista->rows()[2].paid, 12);

    clerk.expect<DuesDialog>([](DuesDialog& w) {
        // Digits typed on Denumire go to ACHITA. No Enter follows, so Alt+M itself has to store
        // the open cell before the window closes.
        typeInCell(w, "Lista", 1, "Denumire", "8");
        press(w, Qt::Key_M, Qt::AltModifier);
    });
    EXPECT_TRUE(dues.run());
    EXPECT_EQ(dues.Lista->rows()[1].paid, 8);
}

} // namespace
} // namespace zumiro
