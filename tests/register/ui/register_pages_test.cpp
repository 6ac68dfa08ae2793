/*
 * Checks the pages that the register window opens from its navigation list, from typing in a field
 * to the column that is stored. The tests go to a page, type, and then leave, save, assess or
 * close, with the clerk answering the question about unsaved values. Several repeat the same steps
 * with a table that cannot be opened or with a closed year, where what is stored has to stay as it
 * was. The last ones follow a page's refresh after a dialog and the papers made from it. What a
 * script queues or makes fail must be in place before the click that needs it.
 */
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "register/ui/debits/debit_dialog.h"
#include "register/ui/fees/locality_fee_dialog.h"
#include "register/ui/vehicles/vehicle_register.h"
#include "tests/register/ui/register_fixture.h"
#include "tests/support/workbooks.h"

#include <QScopeGuard>

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Part of the question asked when typed values would be left behind; the clerk's answers are
// matched by it.
const QString unsaved = "Date nememorate";

struct RegisterPages : AtTheRegister {
    // The second file is a bare header without page records, so the tests can see what a page does
    // when nothing is stored for it.
    RegisterPages()
    {
        addFile(*this, household("1", "ALBU ION"), Pag1{.L = {{{2}}}}, Pag7{.LIN = {5}});
        add(Gospodar{.IDGOS = 2, .SATUL = "VALEA MARE", .ROL = "2", .NUMEP = "FARA PAGINI"});
    }

    // Makes one kind of operation fail on tables whose path ends with the given name. The hook is
    // global, so the caller must keep the returned guard in a variable: its destructor removes the
    // hook, and dropping it at once would end the failure before the step under test. The lambda
    // copies its arguments because it outlives this call.
    [[nodiscard]] static auto failing(os::FileOperation operation, const QString& table)
    {
        os::setFileHook([=](os::FileOperation asked, const QString& path) {
            if (asked == operation && path.endsWith(table))
                throw Error("Discul nu raspunde!");
        });
        return qScopeGuard([] { os::setFileHook({}); });
    }
};

TEST_F(RegisterPages, EachFieldIsSavedInItsOwnColumn)
{
    work([&](TGospodarii& w) {
        // Types 1, 2, 3 and so on into the given fields, so a value that lands in the wrong column
        // can be recognised. Saving is not offered until something has been typed.
        const auto fill = [&](const char* item, int page, const QStringList& fields) {
            goTo(w, item);
            EXPECT_FALSE(isOffered(w, QString("Memorare%1").arg(page)));
            for (int i = 0; i < fields.size(); ++i)
                type(w, fields[i], QString::number(i + 1));
            click(w, QString("Memorare%1").arg(page));
        };
        fill("extravilan", 1, {"EC11ZD"});
        fill("intravilan", 3, {"ICCF", "IA82"});
        fill("alte taxe", 5, {"Alte6"});
        fill("Restante", 6, {"NumericEdit13", "Pen15", "Sold1", "NumericEdit23"});
    });
    EXPECT_EQ(all<Pag1>().at(0).L[0][0], 2);
    // Field names count from one and arrays from zero: row 11, zone D is L[10][3]. The value 2
    // stored beforehand in L[0][0] must survive the save.
    EXPECT_EQ(all<Pag1>().at(0).L[10][3], 1);
    // Button and table numbers differ: Memorare3 saves Pag4, Memorare5 saves Pag7 and Memorare6
    // saves Pag8.
    EXPECT_EQ(all<Pag4>().at(0).CC[5], 1);
    EXPECT_EQ(all<Pag4>().at(0).AL[7][1], 2);
    EXPECT_EQ(all<Pag7>().at(0), (Pag7{1, {5, 0, 0, 0, 0, 1}}));
    // NumericEdit13 goes to index 1 but NumericEdit23 to index 10, so an index cannot be had by
    // taking the same number off each field's name.
    EXPECT_EQ(all<Pag8>().at(0), (Pag8{1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 2}, {3}}));
}

TEST_F(RegisterPages, APageNeverShowsThePreviousFile)
{
    work([&](TGospodarii& w) {
        // This visit loads the first file's 5 into the page. If the failed read below still showed
        // the page, that 5 would stand under the second file's name.
        goTo(w, "alte taxe");
        goTo(w, "Identificare");
        clickRow(w, "SMDBGrid3", 1);
        {
            const auto failure = failing(os::FileOperation::Open, "Pag7.dbf");
            goTo(w, "alte taxe");
        }
        EXPECT_THAT(clerk.said(), HasSubstr("Discul nu raspunde!"));
        EXPECT_EQ(shownPage(w), "IdentificareP");

        goTo(w, "alte taxe");
        EXPECT_EQ(textOf(w, "Alte1"), "0");
    });
    // Opening the page for a file that had no record has created an empty one.
    EXPECT_EQ(all<Pag7>().back(), Pag7{.IDGOS = 2});
}

TEST_F(RegisterPages, UnsavedTypingIsAskedAboutBeforeLeavingAssessingOrClosing)
{
    work([&](TGospodarii& w) {
        goTo(w, "extravilan");
        type(w, "EC1ZA", "7");
        // Answering Nu drops the typed 7, so the page shows the stored 2 when it is opened again.
        clerk.answer(unsaved, Raspuns::Nu);
        goTo(w, "intravilan");
        goTo(w, "extravilan");
        EXPECT_EQ(textOf(w, "EC1ZA"), "2");

        type(w, "EC1ZA", "3");
        clerk.answer(unsaved, Raspuns::Da);
        click(w, "AddROLPlataB");
        EXPECT_THAT(clerk.said(), HasSubstr(": ROL-ul 1 a fost adaugat la plata."));

        type(w, "EC1ZA", "4");
        clerk.answer(unsaved, Raspuns::Da);
        press(w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    // The answer Da saved the 3 before assessing, at the rate of 40 for this field. The 4 was
    // saved later, on closing, and so changes the page but not the debt.
    EXPECT_EQ(all<Datorii>().at(0).SUMA, 3 * 40);
    EXPECT_EQ(all<Pag1>().at(0).L[0][0], 4);
}

TEST_F(RegisterPages, ARefusedSaveLeavesTheUserOnThePageWithWhatWasTyped)
{
    work([&](TGospodarii& w) {
        goTo(w, "Restante");
        type(w, "Sold2", "5");
        // Sold2 and Pen13 belong to the same position, index 1, and one position cannot hold both
        // a balance and arrears.
        type(w, "Pen13", "1");
        clerk.answer(unsaved, Raspuns::Da);
        goTo(w, "cladiri");
        EXPECT_EQ(clerk.balloon(), "Sold2: Nu puteti avea si sold si restanta!");
        EXPECT_EQ(shownPage(w), "Pag6");
        // The click had already landed on another item, so a refused save must also move the
        // selection back to the page still shown.
        EXPECT_EQ(find<QListWidget>(w, "ListView1").selectedItems().at(0)->text(), "   - Restante");

        type(w, "Pen13", "0");
        {
            // The guard lives just for the closing attempt. It must be gone before the table is
            // read back and before the save that is meant to succeed.
            const auto failure = failing(os::FileOperation::Open, "Pag8.dbf");
            clerk.answer(unsaved, Raspuns::Da);
            press(w, Qt::Key_Escape);
        }
        EXPECT_THAT(clerk.said(), HasSubstr("Discul nu raspunde!"));
        EXPECT_EQ(all<Pag8>().at(0), Pag8{.IDGOS = 1});
        click(w, "Memorare6");
    });
    EXPECT_EQ(all<Pag8>().at(0).SOLD[1], 5);
}

TEST_F(RegisterPages, AClosedYearSavesNoPageByAnyRoad)
{
    settings.AnBlocat = true;
    work([&](TGospodarii& w) {
        goTo(w, "alte taxe");
        type(w, "Alte1", "9");
        click(w, "Memorare5");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti modifica !"));
        // A refused save puts the stored value back in place of the typed 9.
        EXPECT_EQ(textOf(w, "Alte1"), "5");

        type(w, "Alte1", "9");
        clerk.answer(unsaved, Raspuns::Da);
        goTo(w, "cladiri");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti modifica !"));

        type(w, "Alte1", "9");
        // No answer is queued here: in a closed year Esc closes the window and the typing is
        // dropped.
        press(w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(all<Pag7>().at(0).LIN[0], 5);
}

TEST_F(RegisterPages, AClosedYearOpensNoDialogThatChangesButIsStillAssessed)
{
    // ACHIM ANA comes before ALBU ION in the list, so this file is current without a click. It has
    // a building, a vehicle, a tax and a debit, so that the edit and delete buttons have a row to
    // work on.
    addFile(*this, household("3", "ACHIM ANA"), house(100), AutoDet{},
            Datorii{.SUMA = 9, .TIP = "M", .SUMA2 = 9}, Debit{});
    settings.AnBlocat = true;
    const auto refuses = [&](QWidget& window, const QStringList& buttons) {
        for (const QString& button : buttons) {
            click(window, button);
            EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti modifica !")) << button.toStdString();
        }
    };
    work([&](TGospodarii& w) {
        refuses(w, {"AddROLB", "EditROLB", "DelROLB", "Button1", "Button2"});
        goTo(w, "cladiri");
        refuses(w, {"CladAdd", "CladEdit", "CladDel", "CladCumpB", "CladVanzB"});
        goTo(w, "transport");
        // The vehicle list itself still opens in a closed year; the refusal comes from the buttons
        // inside it.
        clerk.expect<TDetAutoF>([&](TDetAutoF& d) { refuses(d, {"AddAuto", "EditAuto", "DelAuto"}); });
        click(w, "DetAutoB");
        goTo(w, "in timpul anului");
        refuses(w, {"AddTaxaB", "EditTaxaB", "DelTaxaB", "AddDebB", "EditDebB", "DelDebB"});

        click(w, "AddROLPlataB");
        EXPECT_THAT(clerk.said(), HasSubstr(": ROL-ul 3 a fost adaugat la plata."));
    });
}

TEST_F(RegisterPages, TheShownPageFollowsADocumentAndAQuantityForTheLocality)
{
    work([&](TGospodarii& w) {
        choose(w, "SatCombo", "VALEA MARE");
        goTo(w, "in timpul anului");
        clerk.expect<TAddImpozit>([](TAddImpozit& d) {
            // A reduction is typed as a positive 40 and listed as -40.00.
            choose(d, "CategBox", "Reducere");
            type(d, "SUMA", "40\n");
        });
        click(w, "AddDebB");
        EXPECT_THAT(gridColumn(w, "SMDBGrid2", "Suma"), ElementsAre("-40.00"));

        goTo(w, "alte taxe");
        // The quantity is set for the locality chosen in the filter, and the page in view must
        // show 7 at once instead of the 5 it had loaded.
        clerk.expect<TFAddTaxaFixa>([](TFAddTaxaFixa& d) { type(d, "Cant", "7\n"); });
        clerk.answer("cantitatea 7", Raspuns::Da);
        click(w, "Button1");
        EXPECT_THAT(clerk.said(), HasSubstr("Taxa a fost stabilita"));
        EXPECT_EQ(textOf(w, "Alte1"), "7");
    });
}

TEST_F(RegisterPages, TheLandSheetsShowWhatIsTypedBesideTheRates)
{
    settings.set("TEZ1", "B");
    settings.set("TER1", "III");
    settings.set("EC9ZE", "3");
    settings.set("EC10ZA", "5");
    settings.set("ICCB", "0.123456");
    settings.set("IA86", "22");
    work([&](TGospodarii& w) {
        goTo(w, "extravilan");
        EXPECT_EQ(textOf(w, "TEZR1"), "B III");
        type(w, "EC9ZE", "1.5");
        type(w, "EC10ZA", "2");
        // The sheet is made from what is typed, not from what is stored. Anulare1 then drops the
        // typing, so that leaving the page raises no question.
        click(w, "FisaCTE");
        click(w, "Anulare1");
        goTo(w, "intravilan");
        type(w, "ICCB", "1000");
        type(w, "IA86", "0.25");
        click(w, "FisaCTI");
        click(w, "Anulare3");
    });

    const QStringList outside = sheetRows(opened.at(0));
    EXPECT_EQ(outside[3], "CONTRIBUABIL|ALBU ION");
    EXPECT_TRUE(outside[5].startsWith("|B III||B II"));
    EXPECT_EQ(outside[8], "Arabil|2|40|0|37|0|35|0|30|0|30|80|80");
    // The total is 2 x 40 + 1.5 x 3 + 2 x 5 = 94.5, rounded to 95 in the last cell.
    EXPECT_EQ(outside[19], "||||||||||TOTAL|94.5|95");
    // Here 1000 x 0.123456 = 123.456 and 0.25 x 22 = 5.5 give 128.956, rounded to 129.
    EXPECT_EQ(sheetRows(opened.at(1))[17], "||||||||||||TOTAL|128.956|129");
    EXPECT_THAT(leftoverCells(opened.at(0)) + leftoverCells(opened.at(1)), IsEmpty());
}

TEST_F(RegisterPages, ListsTheVehiclesAndTheDebtsEnteredByHand)
{
    const auto car = [](const char* make, int DataOut) {
        return AutoDet{.IDGOS = 1,
                       .TipAuto = "Autoturism electric",
                       .Marca = make,
                       .Inmatric = 1,
                       .DataIn = 40'000,
                       .DataOut = DataOut};
    };
    add(car("VANDUTA", 41'000), car("DACIA", 0),
        Datorii{.IDDAT = 90, .IDGOS = 1, .DENUM = "Cladiri", .TIP = "A"},
        Datorii{.IDDAT = 91, .IDGOS = 1, .GRUPA = "Amenzi", .DENUM = "Amenzi", .TIP = "M"});
    work([&](TGospodarii& w) {
        goTo(w, "mijloace");
        // The vehicle still held, with 0 as its date of leaving, comes before the one that has
        // left, although it was stored after it.
        EXPECT_THAT(gridColumn(w, "DetGrid", "Marca"), ElementsAre("DACIA", "VANDUTA"));
        click(w, "FisaCalcAutoB");
        EXPECT_TRUE(os::readFile(opened.at(0)).contains("\r\nROL: 1 - ALBU ION\r\n"));

        goTo(w, "in timpul anului");
        // Of the two debts the list takes the one with TIP M; the one with TIP A stays out.
        EXPECT_THAT(gridColumn(w, "SMDBGrid1", "Categoria"), ElementsAre("Amenzi"));
        EXPECT_FALSE(isOffered(w, "EditDebB"));
        clerk.answer("stergeti taxa", Raspuns::Da);
        click(w, "DelTaxaB");
        EXPECT_THAT(gridRows(w, "SMDBGrid1"), IsEmpty());
        EXPECT_FALSE(isOffered(w, "EditTaxaB"));
    });
}

} // namespace
} // namespace zumiro
