/*
 * Checks the window in which a clerk looks for a taxpayer by name, code, roll or address and picks
 * one. PregatireCautare loads the files and their arrears and has to come before the first
 * showing; CautareROL then shows the window and tells whether a file was chosen, leaving the
 * choice in the window's fields. One loading serves several showings, so the tests also look at
 * what passes from one showing to the next.
 */
#include "register/ui/search_window.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using testing::ElementsAre;

struct TaxpayerSearch : testing::Test {
    // The order of these members matters: the desktop is built on the office's session, and the
    // search window is taken from the desktop.
    test::Office office;
    Desktop desktop{office.session};
    test::Clerk clerk;
    TAvansatSearch& search = desktop.window<TAvansatSearch>();

    // The values are near misses of each other: rolls 10, 100 and 10A, addresses 12, 12A and 112,
    // and one locality in two spellings.
    TaxpayerSearch()
    {
        add(1, "Valea", "10", "POP ION", "1800101", "MORII", "12");
        add(2, "VALEA", "9", "Ana Popa", "2800101", "MORII", "12A");
        add(3, "DEAL", "100", "O'NEIL 5% SRL", "18001", "GARII", "112", "JURIDICA");
        add(4, "DEAL", "10A", "\u015ETEFAN DAN", "", "", "bloc 2");
    }

    void add(Id id, QString village, QString roll, QString name, QString code, QString street,
             QString address, QString type = "FIZICA")
    {
        office.add(Gospodar{.IDGOS = id,
                            .SATUL = village,
                            .ROL = roll,
                            .NUMEP = name,
                            .CNP = code,
                            .STRADA = street,
                            .ADRESA = address,
                            .TIP = type});
    }

    // Returns what the search returned: true when a file was chosen, false when the window was
    // left with Esc.
    bool show(std::function<void(TAvansatSearch&)> script)
    {
        clerk.expect<TAvansatSearch>(std::move(script));
        return search.CautareROL();
    }

    std::vector<QString> rolls() const { return test::gridColumn(search, "SMDBGrid1", "ROL"); }
};

TEST_F(TaxpayerSearch, ShowsArrearsWithoutCreditsAndWithoutLimit)
{
    // Each balance counts by itself and a negative one counts as nothing. File 1 owes 100 + (25 -
    // 5) = 120, without the -30 and the -5. File 2 owes 7, because 5 - 9 is below zero. File 77
    // has a balance but no header, and still gets a row, with 3.
    office.add(SoldCalc{.IDGOS = 1, .DATOR = 100}, SoldCalc{.IDGOS = 1, .DATOR = -30},
               Datorii{.IDGOS = 1, .REST = 25, .REDUC = 5}, Datorii{.IDGOS = 1, .REDUC = 5},
               SoldCalc{.IDGOS = 2, .DATOR = 7}, Datorii{.IDGOS = 2, .REST = 5, .REDUC = 9},
               SoldCalc{.IDGOS = 3, .DATOR = 999'999}, Datorii{.IDGOS = 3, .REST = 999'999},
               SoldCalc{.IDGOS = 77, .DATOR = 3});
    search.PregatireCautare();
    show([](TAvansatSearch& w) {
        EXPECT_THAT(test::gridColumn(w, "SMDBGrid1", "Restanta"),
                    ElementsAre("3", "7", "1999998", "120", "0"));
        // Valea and VALEA make a single entry.
        EXPECT_EQ(test::itemsOf(w, "Satul"), (QStringList{" * indiferent *", "DEAL", "VALEA"}));
    });
}

TEST_F(TaxpayerSearch, NarrowsByEachField)
{
    // Name and address match anywhere, the code from its beginning, and the roll as a whole. The
    // quote, the percent sign and the underscore are ordinary characters, so P_P finds nothing.
    const struct {
        QString field;
        QString typed;
        std::vector<QString> rolls;
    } cases[] = {
        {"NumeP", "pop", {"9", "10"}},
        {"NumeP", "'NEIL 5%", {"100"}},
        {"NumeP", "P_P", {}},
        {"CNP", "1800", {"100", "10"}},
        {"CNP", "800", {}},
        {"ROL", "10", {"10"}},
        {"Adresa", "12", {"9", "100", "10"}},
    };
    search.PregatireCautare();
    for (const auto& c : cases) {
        show([&](TAvansatSearch& w) {
            test::type(w, c.field, c.typed);
            EXPECT_EQ(rolls(), c.rolls) << c.typed.toStdString();
        });
    }
    show([&](TAvansatSearch& w) {
        // The stored name has the S with a cedilla and the typed one has the comma below; both
        // must count as the same letter.
        test::find<QLineEdit>(w, "NumeP").setText("\u0219tef");
        EXPECT_THAT(rolls(), ElementsAre("10A"));
    });
    show([&](TAvansatSearch& w) {
        test::choose(w, "Strada", "GARII");
        EXPECT_THAT(rolls(), ElementsAre("100"));
    });
    show([&](TAvansatSearch& w) {
        test::choose(w, "Satul", "VALEA");
        EXPECT_THAT(rolls(), ElementsAre("9", "10"));
        test::type(w, "Adresa", "12");
        // Both rows contain 12 in the address, as 12 and 12A; the exact match keeps the first of
        // these.
        test::click(w, "AdresaExacta");
        EXPECT_THAT(rolls(), ElementsAre("10"));
        test::choose(w, "TIP", "JURIDICA");
        test::click(w, "AlesBut");
        EXPECT_EQ(clerk.balloon(), "SMDBGrid1: Nu ati ales nimic!");
    });
}

TEST_F(TaxpayerSearch, ServesACycleByKeyboardAlone)
{
    search.PregatireCautare();
    // No field is clicked first: digits find the roll here and letters, below, the name.
    ASSERT_TRUE(show([](TAvansatSearch& w) { test::typeKeys(w, "100\n"); }));
    EXPECT_EQ(search.IdGosAles, 3);

    ASSERT_TRUE(show([](TAvansatSearch& w) {
        test::typeKeys(w, "pop");
        test::press(w, Qt::Key_Down);
        test::typeKeys(w, "\n");
    }));
    EXPECT_EQ(search.IdGosAles, 1);
    // The locality is handed back as stored, not in the spelling of the list.
    EXPECT_EQ(search.SatulAles + '/' + search.RolAles, "Valea/10");

    search.setArrears(1, 42);
    EXPECT_FALSE(show([](TAvansatSearch& w) {
        const auto& grid = test::find<Grid<const SearchEntry*>>(w, "SMDBGrid1");
        EXPECT_EQ(grid.count(), 4);
        // The file chosen last is current again, with its arrears changed without a new loading,
        // and the filter pop is gone, since all four rows are back.
        EXPECT_EQ((*grid.current())->TDATOR, 42);
        test::typeKeys(w, "zz\n");
        EXPECT_TRUE(w.isVisible());
        test::press(w, Qt::Key_Escape);
    }));
}

TEST_F(TaxpayerSearch, SortsNumbersAsNumbersUntilTheNextShowing)
{
    search.PregatireCautare();
    show([&](TAvansatSearch& w) {
        test::clickTitle(w, "SMDBGrid1", "Adresa");
        EXPECT_THAT(rolls(), ElementsAre("10", "9", "100", "10A"));
        test::clickRow(w, "SMDBGrid1", 2);
        test::clickTitle(w, "SMDBGrid1", "ROL");
        EXPECT_THAT(rolls(), ElementsAre("9", "10", "10A", "100"));
        // Sorting by roll moved the clicked file from the third row to the fourth, and Enter must
        // still choose it.
        test::typeKeys(w, "\n");
    });
    EXPECT_EQ(search.IdGosAles, 3);
    show([&](TAvansatSearch&) { EXPECT_THAT(rolls(), ElementsAre("9", "100", "10", "10A")); });
}

TEST_F(TaxpayerSearch, KeepsTheLastSearchButNotThePaymentsOfAClosedYear)
{
    int payments = 0;
    search.FaraDebBClick = [&] { ++payments; };
    search.PregatireCautare();
    show([](TAvansatSearch& w) {
        test::type(w, "NumeP", "POP");
        test::click(w, "KeepSearch");
        test::click(w, "FaraDebB");
    });
    EXPECT_EQ(payments, 1);

    // The year is closed after the loading, so the button has to follow the setting at each
    // showing.
    office.settings.AnBlocat = true;
    show([&](TAvansatSearch& w) {
        EXPECT_THAT(rolls(), ElementsAre("9", "10"));
        EXPECT_FALSE(test::isOffered(w, "FaraDebB"));
    });
}

} // namespace
} // namespace zumiro
