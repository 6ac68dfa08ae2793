/*
 * Clicks the entries of the rolls menu and reads the workbook or the message that comes of each.
 * The fixture queues the dialog's answer before the click and takes the opened workbook off the
 * list afterwards, so each entry starts from an empty one. Besides the normal lists, the tests
 * cover rates outside the legal interval, a missing table and the choice of a borderou with its
 * period.
 */
#include "collections/ui/period_dialogs.h"
#include "enforcement/ui/borderou_chooser.h"
#include "enforcement/ui/selection_dialogs.h"
#include "tests/app/program.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

#include <QApplication>

namespace zumiro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RollsMenu : testing::Test, test::Program {
    /// The text of the one workbook that the entry opens.
    std::string shownBy(const QString& entry)
    {
        click(entry);
        // Gives an empty text unless exactly one workbook was opened, so an entry that opens none
        // or several fails the caller's comparison.
        return opened.size() == 1 ? test::sheetRows(opened.takeLast()).join('\n').toStdString() : "";
    }

    template <class Window>
    void accept()
    {
        // Accepts the dialog as it opens, with its own default choices.
        clerk.expect<Window>([](Window& w) { test::click(w, "MemoBut"); });
    }

    // A fine of 1 February 2027. NR is its borderou, with 0 for none, and REDUC is the part taken
    // off it, which is listed as a decrease.
    static Datorii fine(int NR, Lei amount, Lei REDUC = 0)
    {
        return {.DINDATA = {2027, 2, 1},
                .GRUPA = "Amenzi",
                .NR = NR,
                .REDUC = REDUC,
                .TIP = "M",
                .SUMA2 = amount};
    }
};

TEST_F(RollsMenu, EveryEntryOpensItsOwnList)
{
    accept<TFAlegeROL>();
    click("LocuinteAnexe1");
    // The store has no taxpayers yet, so the default selection finds no roll.
    EXPECT_EQ(clerk.said(), "Eroare: Listare Matricola: Nu exista nici un ROL in intervalul specificat!\n");

    // One building that belongs in both the expiring and the unevaluated lists, given to a natural
    // and a legal person so that the PF and PJ entries can be told apart by owner.
    const Pag2 shop{.TIPC = "N", .DATAEVAL = {2015, 1, 1}, .DATAIN = {2015, 1, 1}};
    test::addFile(*this, test::household("1", "POP ION"), shop);
    test::addFile(*this, {.ROL = "2", .NUMEP = "AGRO SRL", .TIP = "JURIDICA"}, shop);
    for (const auto& [entry, title] : {std::pair("Terenuri1", "MATRICOL TEREN"),
                                       {"LocuinteAnexe1", "MATRICOL CLADIRI"},
                                       {"Cumulat1", "TOTAL GENERAL"}}) {
        accept<TFAlegeROL>();
        EXPECT_THAT(shownBy(entry), HasSubstr(title));
    }
    for (const auto& [entry, title] :
         {std::pair("Listacompleta1", "BORDEROU CUMULAT"), {"CentrBord", "BORDEROU CENTRALIZATOR"}}) {
        accept<TFAlegePerioada>();
        EXPECT_THAT(shownBy(entry), HasSubstr(title));
    }
    // These four open their list at once, so no dialog is queued for them.
    for (const auto& [entry, title, owner] : {std::tuple("CladExpiraPF", "LE EXPIRA", "POP ION"),
                                              {"CladExpiraPJ", "LE EXPIRA", "AGRO SRL"},
                                              {"NeevPF", "NEEVALUATE", "POP ION"},
                                              {"NeevPJ", "NEEVALUATE", "AGRO SRL"}})
        EXPECT_THAT(shownBy(entry), AllOf(HasSubstr(title), HasSubstr(owner)));
}

/// What the assessment asks of the rates, each document that works a tax out of them asks first: a rate
/// that the window would not save, or one outside its legal interval answered NU at the start, stops it
/// with the start's words; one answered NU now stops it in silence; DA makes it at that rate.
TEST_F(RollsMenu, EveryDocumentThatWorksATaxOutOfTheRatesAsksWhatTheAssessmentAsks)
{
    // A house, a second building and a tractor, so that each of the documents below has something
    // to list.
    test::addFile(*this, test::household("1", "POP ION"), test::house(100),
                  Pag2{.TIPC = "N", .DATAEVAL = {2015, 1, 1}, .DATAIN = {2015, 1, 1}},
                  AutoDet{.TipAuto = "Tractor", .DataIn = 40000});
    enum class Rate { Refused, DeclinedAtStart, No, Yes };
    const struct {
        const char* entry;
        /// How it asks which taxpayers or where, once the rates are accepted.
        std::function<void()> choose;
    } documents[] = {
        {"Terenuri1", [&] { accept<TFAlegeROL>(); }},
        {"LocuinteAnexe1", [&] { accept<TFAlegeROL>(); }},
        {"Mijloacedetransport1", [&] { accept<TFAlegeROL>(); }},
        {"NeevPF", [] {}},
        {"CladExpiraPJ", [] {}},
        {"AnexeleA1A10XLS1", [&] { clerk.pick({scratch("CC")}); }},
    };
    const std::string notAssessed =
        "Impozitele nu se calculeaza pana cand administratorul nu le corecteaza acolo.";
    for (const Rate rate : {Rate::Refused, Rate::DeclinedAtStart, Rate::No, Rate::Yes}) {
        // -5 is a rate that is refused outright; 9.9 can be kept but lies outside the legal
        // interval, so it depends on the answer.
        settings.set("CotaCRPF", rate == Rate::Refused ? "-5" : "9.9");
        settings.declinedRates.clear();
        // Only an answer given for this very value is stored here, as if NU had been said at the
        // start. The clear above removes it again for the next cases.
        if (rate == Rate::DeclinedAtStart)
            settings.declinedRates.insert("CotaCRPF", "9.9");
        for (const auto& [entry, choose] : documents) {
            // The question comes only in these two cases. The other two stop without asking, so an
            // answer queued for them would be left over.
            if (rate == Rate::No || rate == Rate::Yes)
                clerk.answer("Cota CotaCRPF nu se incadreaza in intervalul legal",
                             rate == Rate::Yes ? Raspuns::Da : Raspuns::Nu);
            // A document that is stopped never gets to its own dialog or chooser, so those are
            // queued only when the rate is accepted.
            if (rate == Rate::Yes)
                choose();
            click(entry);
            const std::string said = clerk.said();
            // The words are expected in exactly the first two cases. After NU the document must
            // stop without them, and after DA it goes on.
            EXPECT_EQ(said.find(notAssessed) != std::string::npos,
                      rate == Rate::Refused || rate == Rate::DeclinedAtStart)
                << entry << ' ' << int(rate) << ' ' << said;
            EXPECT_EQ(opened.size(), rate == Rate::Yes ? 1 : 0) << entry << ' ' << int(rate);
            opened.clear();
        }
    }
}

TEST_F(RollsMenu, AMissingTableIsSaidAndReleasesTheProgressWindow)
{
    WriteTransaction tx(db);
    // Removes the land table's file, so the listing fails after its dialog has been accepted.
    tx.removeFile(dbase::rowLayout<Pag4>().table());
    tx.commit();
    accept<TFAlegeROL>();
    click("Terenuri1");
    EXPECT_THAT(clerk.said(), AllOf(HasSubstr("Eroare: Listare Matricola: "), HasSubstr("Pag4")));
    // A progress window left modal would keep the user out of the rest of the program.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RollsMenu, ThereMustBeABorderouToChoose)
{
    clerk.expect<TBordSelect>([&](TBordSelect& w) {
        test::click(w, "MemoBut");
        // With no borderou in the grid, accepting keeps to a balloon on the grid and opens
        // nothing.
        EXPECT_EQ(clerk.balloon(), "SMDBGrid1: Nu aveti ce alege!");
    });
    click("BordDet");

    // NR 0 means that the fine is on no borderou, so there is still none to choose from.
    test::addFile(*this, test::household("1", "POP ION"), fine(0, 100));
    click("BordDet");
    EXPECT_EQ(clerk.said(), "Eroare: Alegere Borderou: Nu aveti nici un Borderou introdus!\n");
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RollsMenu, TheChosenBorderouIsListedForThePeriodThatStays)
{
    test::addFile(*this, test::household("1", "POP ION"), fine(12, 300, 150), fine(3, 40), fine(0, 5));
    clerk.expect<TBordSelect>([](TBordSelect& w) {
        EXPECT_THAT(test::gridRows(w, "SMDBGrid1"),
                    ElementsAre("BD||5", "BD|3|40", "BD|12|300", "BS|12|150"));
        EXPECT_EQ(test::focused(w), "DeLa");
        EXPECT_EQ(test::textOf(w, "DeLa"), "01.01.2027");
        EXPECT_EQ(test::textOf(w, "PanaLa"), "15.02.2027");
        test::type(w, "DeLa", "01.02.2027");
        // No row was clicked, so the one selected on opening is listed: BS 12, the last of the
        // grid.
        test::click(w, "MemoBut");
    });
    EXPECT_THAT(shownBy("BordDet"), AllOf(HasSubstr("SCADERI\nNR. 12"), HasSubstr("POP ION|01.02.2027|150")));

    clerk.expect<TBordSelect>([](TBordSelect& w) {
        // The start date typed the first time is still there when the window opens again.
        EXPECT_EQ(test::textOf(w, "DeLa"), "01.02.2027");
        // Row 1, counted from 0, is BD 3. The double click both chooses it and accepts the window.
        test::doubleClickRow(w, "SMDBGrid1", 1);
    });
    EXPECT_THAT(shownBy("BordDet"), AllOf(HasSubstr("DEBITE\nNR. 3"), HasSubstr("TOTAL|40")));
}

} // namespace
} // namespace zumiro
