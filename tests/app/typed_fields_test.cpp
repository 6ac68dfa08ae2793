/*
 * Drives the program's windows with scripted keys and clicks to check what happens to badly typed
 * or unsaved input. AtWork sets up a fresh program with sample rows; its helpers register a script
 * for a window with the clerk and then press the key or button that opens it. The two tests run
 * tables of cases: one tries ways of saving a malformed number, the other leaves unfinished input
 * with Esc. Both compare stored() before and after, so a case passes when the window reacts as
 * expected and the saved rows and rate are unchanged.
 */
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/receipts/without_debit_dialog.h"
#include "core/store/settings_store.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/admin/users_panel.h"
#include "register/ui/debits/debit_dialog.h"
#include "register/ui/fees/fee_dialog.h"
#include "register/ui/register_window.h"
#include "register/ui/search_window.h"
#include "register/ui/vehicles/vehicle_dialog.h"
#include "register/ui/vehicles/vehicle_register.h"
#include "tests/app/program.h"
#include "tests/collections/sample_accounts.h"
#include "tests/register/ui/register_fixture.h"

#include <QListWidget>
#include <QTest>

namespace zumiro::test {
namespace {

// Expected when a letter stands in the number, as in "5o0"; the next text is for decimals, as in
// "7,5".
const std::string notANumber = "Aici se scrie doar un numar!";
const std::string wholeNumber = "Aici se scrie un numar intreg, fara zecimale!";

/// What any road of the windows below could have written.
struct Stored {
    std::vector<Pag1> extravilan;
    std::vector<Pag4> intravilan;
    std::vector<Pag7> otherFees;
    std::vector<Pag8> arrears;
    std::vector<Datorii> debts;
    std::vector<Chitante> receipts;
    QString rate;

    bool operator==(const Stored&) const = default;
};

/// The program, with a taxpayer whose pages are all zeros and who owes two taxes.
struct AtWork : Program {
    // One tax owes 200 lei and the other 90, which gives the desk two rows to move between. The
    // four pages share the taxpayer's IDGOS and keep their defaults otherwise.
    AtWork()
    {
        settings.turn("PreviewC", false);
        openCashDesk(*this);
        addAccount(*this, accountWith({{.SUMA = 200, .REST = 200}, {.SUMA = 90, .REST = 90}}));
        add(Pag1{.IDGOS = 1}, Pag4{.IDGOS = 1}, Pag7{.IDGOS = 1}, Pag8{.IDGOS = 1});
    }

    Stored stored()
    {
        // The settings are loaded again from the folders into a second session, so the rate
        // compared is the one on disk and not a value changed only in memory.
        Session restarted(session.folders);
        IncarcaSetari(restarted);
        return {all<Pag1>(),
                all<Pag4>(),
                all<Pag7>(),
                all<Pag8>(),
                all<Datorii>(),
                all<Chitante>(),
                restarted.settings.text("EC1ZA")};
    }

    /// The road was refused: the field's balloon came again and the focus is back on the field.
    void refused(QWidget& window, const QString& field, const std::string& reason)
    {
        EXPECT_EQ(clerk.balloon(), field.toStdString() + ": " + reason + howToGoOn);
        EXPECT_EQ(focused(window), field);
        EXPECT_TRUE(window.isVisible());
        screenshot(window, window.windowTitle() + "-" + field + "-stopped");
        screenshot(find(window, "Hint1"), field + "-balloon");
    }

    void atRegister(const QString& item, const std::function<void(TGospodarii&)>& script)
    {
        // The script is registered before the click, because the click opens the window that the
        // script handles. Item and script are copied into the handler.
        clerk.expect<TGospodarii>([=](TGospodarii& w) {
            clickRow(w, "SMDBGrid3", 0);
            AtTheRegister::goTo(w, item);
            script(w);
        });
        click("MButGosp");
    }

    /// F1, the taxpayer, and the desk; the search comes again when the desk is closed.
    void atDesk(const std::function<void(TGospodarieF&)>& script)
    {
        // The expectations are queued in the order in which the windows come: search, desk, and
        // the search again. The last one presses Esc, so that the returning search does not stay
        // open.
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { typeKeys(search, "pop\n"); });
        clerk.expect<TGospodarieF>(script);
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        press(main, Qt::Key_F1);
    }

    void withoutDebit(const std::function<void(TFFaraDebit&)>& script)
    {
        // The inner expectation is made from inside the search, just before FaraDebB opens the
        // next window. The capture is by reference, so both windows must be handled before this
        // method returns.
        clerk.expect<TAvansatSearch>([&](TAvansatSearch& search) {
            clerk.expect<TFFaraDebit>(script);
            test::click(search, "FaraDebB");
        });
        press(main, Qt::Key_F1);
    }

    void administer(int section, const std::function<void(TForm4&)>& script)
    {
        clerk.expect<TForm4>([=](TForm4& w) {
            turnTo(w, section);
            script(w);
        });
        click("MButAdm");
    }

    static void turnTo(TForm4& window, int section)
    {
        auto& list = find<QListWidget>(window, "ListView1");
        // A list view takes mouse events on its viewport, and visualItemRect is given in viewport
        // coordinates, so the click lands in the middle of the row.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(section)).center());
    }
};

// Positions in ListView1, counted from 0; they must follow the order of that list.
constexpr int zonesSection = 1;
constexpr int extravilanRatesSection = 3;

// A road types a number with a character that does not belong in it and then takes one way of
// saving or posting. The typed field must get the balloon and the focus, and the snapshot must
// equal the one taken before. A new way of saving belongs in this table; where it raises a
// question, the answer has to be queued before the step that raises it.
TEST(TypedFields, NoRoadSavesOrPostsANumberCutShortByARefusedKey)
{
    const QString unsaved = "Date nememorate";
    const struct {
        const char* road;
        std::function<void(AtWork&)> take;
    } roads[] = {
        {"Memoreaza modificarile",
         [&](AtWork& t) {
             t.atRegister("extravilan", [&](TGospodarii& w) {
                 type(w, "EC1ZA", "5o0");
                 test::click(w, "Memorare1");
                 t.refused(w, "EC1ZA", notANumber);
             });
         }},
        {"another page, DA to the question",
         [&](AtWork& t) {
             t.atRegister("intravilan", [&](TGospodarii& w) {
                 type(w, "ICCA", "50o");
                 t.clerk.answer(unsaved, Raspuns::Da);
                 AtTheRegister::goTo(w, "extravilan");
                 t.refused(w, "ICCA", notANumber);
                 // The old page still shows although the answer was DA, so a refused save cancels
                 // the move to the other page too.
                 EXPECT_EQ(AtTheRegister::shownPage(w), "Pag3");
             });
         }},
        {"Esc on the register, DA to the question",
         [&](AtWork& t) {
             t.atRegister("Restante", [&](TGospodarii& w) {
                 type(w, "NumericEdit12", "7,5");
                 t.clerk.answer(unsaved, Raspuns::Da);
                 press(w, Qt::Key_Escape);
                 t.refused(w, "NumericEdit12", wholeNumber);
             });
         }},
        {"assessing the file, DA to the question",
         [&](AtWork& t) {
             t.atRegister("alte taxe", [&](TGospodarii& w) {
                 type(w, "Alte1", "3x");
                 t.clerk.answer(unsaved, Raspuns::Da);
                 test::click(w, "AddROLPlataB");
                 t.refused(w, "Alte1", notANumber);
             });
         }},
        {"Alt+M of a fee",
         [&](AtWork& t) {
             t.atRegister("Taxe si impozite", [&](TGospodarii& w) {
                 t.clerk.expect<TFTaxe>([&](TFTaxe& fee) {
                     type(fee, "Suma", "1o5");
                     press(fee, Qt::Key_M, Qt::AltModifier);
                     t.refused(fee, "Suma", notANumber);
                 });
                 test::click(w, "AddTaxaB");
             });
         }},
        {"OPEREAZA at the desk",
         [&](AtWork& t) {
             t.atDesk([&](TGospodarieF& desk) {
                 typeInCell(desk, "SMDBGrid2", 0, "ACHITA", "5a4");
                 test::click(desk, "OperBut");
                 t.refused(desk, "CellEditor", notANumber);
             });
         }},
        {"Alt+O at the desk",
         [&](AtWork& t) {
             t.atDesk([&](TGospodarieF& desk) {
                 typeInCell(desk, "SMDBGrid2", 0, "ACHITA", "5a4");
                 press(desk, Qt::Key_O, Qt::AltModifier);
                 t.refused(desk, "CellEditor", notANumber);
             });
         }},
        {"another row at the desk, then Alt+O",
         [&](AtWork& t) {
             t.atDesk([&](TGospodarieF& desk) {
                 typeInCell(desk, "SMDBGrid2", 0, "ACHITA", "5a4");
                 // Leaving the row is refused by itself, and the shortcut is then tried on the
                 // same unfinished cell. The total of 0 shows that the 5 before the letter was not
                 // taken as an amount.
                 clickRow(desk, "SMDBGrid2", 1);
                 t.refused(desk, "CellEditor", notANumber);
                 press(desk, Qt::Key_O, Qt::AltModifier);
                 t.refused(desk, "CellEditor", notANumber);
                 EXPECT_EQ(textOf(desk, "TotalAchitatL"), "0");
             });
         }},
        {"Enter after SUMA without debit",
         [&](AtWork& t) {
             t.withoutDebit([&](TFFaraDebit& d) {
                 // The second character picks the expected reason: "1o" has 'o' there and is no
                 // number, while "10,50" has '0' there and is refused for its decimals. The
                 // newline stands for Enter.
                 for (const char* typed : {"1o\n", "10,50\n"}) {
                     type(d, "Suma", typed);
                     t.refused(d, "Suma", typed[1] == 'o' ? notANumber : wholeNumber);
                 }
                 EXPECT_EQ(textOf(d, "TotalL"), "0");
             });
         }},
        {"Alt+A and Alt+O without debit",
         [&](AtWork& t) {
             t.withoutDebit([&](TFFaraDebit& d) {
                 type(d, "NUMEP", "POP ANA");
                 type(d, "Suma", "10,50");
                 // Both shortcuts are tried on the same bad amount; TotalL staying at 0 shows that
                 // no line was made from the 10 before the comma.
                 press(d, Qt::Key_A, Qt::AltModifier);
                 t.refused(d, "Suma", wholeNumber);
                 press(d, Qt::Key_O, Qt::AltModifier);
                 t.refused(d, "Suma", wholeNumber);
                 EXPECT_EQ(textOf(d, "TotalL"), "0");
             });
         }},
        {"another section of the administration, then its save",
         [&](AtWork& t) {
             t.administer(extravilanRatesSection, [&](TForm4& w) {
                 type(w, "EC1ZA", "5o0");
                 // The section is changed with the bad number still in the field, so the save has
                 // to find it on a page that is no longer shown.
                 AtWork::turnTo(w, zonesSection);
                 test::click(w, "SaveB");
                 t.refused(w, "EC1ZA", notANumber);
                 EXPECT_TRUE(find(w, "EC1ZA").isVisible()) << "the balloon turns back to its page";
             });
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // A fresh program for each road keeps one road's leftovers out of the next. The snapshot
        // comes after the constructor, which itself stores rows.
        AtWork t;
        const Stored before = t.stored();
        road.take(t);
        EXPECT_TRUE(t.stored() == before) << "something was saved";
    }
}

// Esc is pressed twice on unfinished input. The first time Enter takes the default answer, and the
// dialog must stay open with its text; the second time DA must close it. The stored rows must be
// the same at the end.
TEST(TypedFields, EscAsksBeforeItDropsARecordHalfTyped)
{
    const QString question = "Renuntati la ele?";
    // Enter answers NU, as a key pressed by habit, and the typing stays; DA throws it away.
    const auto asks = [&](AtWork& t, QDialog& dialog, const QString& field, const QString& typed) {
        // An empty field name means that the caller has already left unsaved work in the dialog,
        // so there is nothing to type here or to read back.
        if (!field.isEmpty())
            type(dialog, field, typed);
        t.clerk.answerWithEnter(question);
        press(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        if (!field.isEmpty()) {
            EXPECT_EQ(textOf(dialog, field), typed);
        }
        t.clerk.answer(question, Raspuns::Da);
        press(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    };
    const struct {
        const char* dialog;
        std::function<void(AtWork&)> open;
    } dialogs[] = {
        {"Adauga Auto",
         [&](AtWork& t) {
             t.atRegister("mijloace de transport", [&](TGospodarii& w) {
                 // Two windows open one after the other above the register, so the second
                 // expectation is made inside the first handler, before the AddAuto click that
                 // needs it.
                 t.clerk.expect<TDetAutoF>([&](TDetAutoF& vehicles) {
                     t.clerk.expect<TDetaliiAutoF>(
                         [&](TDetaliiAutoF& d) { asks(t, d, "NrInmat", "B 12 ABC"); });
                     test::click(vehicles, "AddAuto");
                 });
                 test::click(w, "DetAutoB");
             });
         }},
        {"a fee",
         [&](AtWork& t) {
             t.atRegister("Taxe si impozite", [&](TGospodarii& w) {
                 t.clerk.expect<TFTaxe>([&](TFTaxe& d) { asks(t, d, "Suma", "25"); });
                 test::click(w, "AddTaxaB");
             });
         }},
        {"a debit document",
         [&](AtWork& t) {
             t.atRegister("Taxe si impozite", [&](TGospodarii& w) {
                 t.clerk.expect<TAddImpozit>([&](TAddImpozit& d) { asks(t, d, "SUMA", "25"); });
                 test::click(w, "AddDebB");
             });
         }},
        {"a user",
         [&](AtWork& t) {
             t.administer(0, [&](TForm4& w) {
                 t.clerk.expect<TFAddUser>([&](TFAddUser& d) { asks(t, d, "Nume", "ION"); });
                 test::click(w, "AddUserB");
             });
         }},
        {"the administration's rates",
         [&](AtWork& t) {
             t.administer(extravilanRatesSection, [&](TForm4& w) { asks(t, w, "EC1ZA", "5"); });
         }},
        {"the lines of a receipt without debit",
         [&](AtWork& t) {
             t.withoutDebit([&](TFFaraDebit& d) {
                 type(d, "Suma", "20");
                 test::click(d, "AddRow");
                 // AddRow empties Suma, so from here on the added line alone is the unsaved work,
                 // and Esc must still ask.
                 EXPECT_EQ(textOf(d, "Suma"), "");
                 asks(t, d, {}, {});
             });
         }},
    };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.dialog);
        AtWork t;
        const Stored before = t.stored();
        dialog.open(t);
        EXPECT_TRUE(t.stored() == before);
    }
}

} // namespace
} // namespace zumiro::test
