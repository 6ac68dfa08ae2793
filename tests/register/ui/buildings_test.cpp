/*
 * Drives the building dialogs of the register as a clerk would and compares the grid, the messages
 * and the stored Pag2 rows with what is expected. A test first stores its households, then
 * onBuildings opens the buildings page and runs the script there. Replies and dialog scripts are
 * handed to the clerk before the click or key that calls for them, because the dialog runs its
 * course inside that click. The working day in these tests is 15 February 2027, so the 16th counts
 * as tomorrow.
 */
#include "platform/os/file.h"
#include "register/ui/buildings/building_dialog.h"
#include "register/ui/buildings/transfer_dialogs.h"
#include "tests/register/ui/register_fixture.h"

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// Whether the balloon "Problema !" points at a field.
bool balloonShown()
{
    // The balloon is a top-level window of its own, not a child of the dialog, so it is looked for
    // among the application's windows. A hidden Hint1 must not count.
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->objectName() == "Hint1" && window->isVisible();
    });
}

struct Buildings : AtTheRegister {
    Buildings() { settings.set("CotaCRPF", "0.1"); }

    void onBuildings(std::function<void(TGospodarii&)> script)
    {
        work([&](TGospodarii& w) {
            goTo(w, "cladiri");
            script(w);
        });
    }

    /// Opens the building dialog with the button, fills it and saves.
    void enter(QWidget& window, const QString& button, std::function<void(TCladAddF&)> fill)
    {
        // Registered first, since the click on the button opens the dialog. The script holds fill
        // by reference and so has to run before enter returns. Its closing click on MBut1 is the
        // save.
        clerk.expect<TCladAddF>([&](TCladAddF& d) {
            fill(d);
            screenshot(d, "TCladAddF-" + shownPage(d));
            click(d, "MBut1");
        });
        click(window, button);
    }
};

TEST_F(Buildings, TheDialogRefusesEachWrongValue)
{
    addFile(*this, household("1", "ALBU ION"));
    // Each row types a wrong value, reads the balloon, then leaves the right value behind, so that
    // the next row's click gets past this field. The rows therefore depend on their order. Several
    // pairs sit on either side of a limit: year 1199 is refused and 1200 taken, 2028 is refused
    // and 2027 taken.
    const struct {
        const char *field, *wrong, *right, *problem;
    } cases[] = {
        {"SuprafD2", "0.99", "1", "Suprafata incorecta!"},
        {"Anul2", "1199", "1200", "Anul este incorect!"},
        {"Anul2", "2028", "2027", "Anul este incorect!"},
        {"DataEval2", "31.12.1999", "15.02.2027", "Data evaluarii este incorecta!"},
        {"DataEval2", "16.02.2027", "15.02.2027", "Data evaluarii este incorecta!"},
        {"ValoareN2", "0", "50000", "Valoare incorecta!"},
        {"DataIn", "16.02.2027", "31.12.2026", "Valoare incorecta!"},
        {"DataDob", "01.01.2027", "31.12.2026", "Data incorecta!"},
        {"DataVanz", "16.02.2027", "31.12.2026", "Data incorecta!"},
        {"DataOut", "31.12.2026", "01.01.2027", "Data incorecta!"},
        {"DataOut", "16.02.2027", "15.02.2027", "Data iesirii din evidenta nu poate fi dupa ziua de azi!"},
    };
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladAdd", [&](TCladAddF& d) {
            choose(d, "TipC1", "NEREZIDENTIALA");
            click(d, "DataVanzC");
            for (const auto& c : cases) {
                type(d, c.field, c.wrong);
                click(d, "MBut1");
                EXPECT_EQ(clerk.balloon(), std::string(c.field) + ": " + c.problem);
                EXPECT_TRUE(balloonShown());
                type(d, c.field, c.right);
                EXPECT_FALSE(balloonShown()) << c.field;
            }
        });
        EXPECT_THAT(clerk.said(), HasSubstr("Trebuie sa Adaugati ROL-ul la plata!"));
        EXPECT_FALSE(isOffered(w, "CladVanzB"));
    });
    EXPECT_EQ(all<Pag2>().at(0).VALOAREN, 50'000);
}

TEST_F(Buildings, EnterGoesFromTheEntryDocumentToTheAddress)
{
    addFile(*this, household("1", "ALBU ION"));
    onBuildings([&](TGospodarii& w) {
        clerk.expect<TCladAddF>([&](TCladAddF& d) {
            type(d, "ObsIn", "contract 1");
            typeKeys(d, "\n");
            EXPECT_EQ(focused(d), "Adresa");
            // The sale is ticked by hand; then its fields come between.
            click(d, "DataVanzC");
            type(d, "ObsIn", "contract 1");
            // Three Enters lead from ObsIn through the sale fields to ObsOut and a fourth to
            // Adresa, where one was enough before the tick.
            typeKeys(d, "\n\n\n");
            EXPECT_EQ(focused(d), "ObsOut");
            typeKeys(d, "\n");
            EXPECT_EQ(focused(d), "Adresa");
        });
        click(w, "CladAdd");
    });
}

TEST_F(Buildings, AKeyRefusedInTheAreaKeepsTheYearOutOfIt)
{
    addFile(*this, household("1", "ALBU ION"));
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladAdd", [&](TCladAddF& d) {
            // The refused minus also stops the keys behind it; otherwise 120 would land in the
            // area and 1990 in the year as if nothing had happened. The area stays empty and the
            // year 0, and typing resumes with a Backspace.
            type(d, "SuprafD1", "-120\n1990\n");
            EXPECT_EQ(clerk.balloon(), "SuprafD1: Numarul nu poate fi negativ!" + howToGoOn);
            EXPECT_EQ(focused(d), "SuprafD1");
            EXPECT_EQ(textOf(d, "SuprafD1"), "");
            EXPECT_EQ(textOf(d, "Anul1"), "0");
            screenshot(d, "TCladAddF-stopped");
            typeKeys(d, "\b120\n1990\n");
        });
    });
    EXPECT_EQ(std::tuple(all<Pag2>().at(0).SUPRAFD, all<Pag2>().at(0).ANUL), std::tuple(120, 1990));
}

TEST_F(Buildings, EscAsksBeforeItDropsWhatWasTyped)
{
    addFile(*this, household("1", "ALBU ION"));
    onBuildings([&](TGospodarii& w) {
        clerk.expect<TCladAddF>([](TCladAddF& d) {
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible()) << "nothing was typed";
        });
        click(w, "CladAdd");
        clerk.expect<TCladAddF>([&](TCladAddF& d) {
            type(d, "SuprafD1", "120");
            // Enter must pick the answer that loses nothing, so this Esc leaves the dialog open
            // with 120 in it. The next Esc is answered with Da and closes it without a row being
            // stored.
            clerk.answerWithEnter("Renuntati la ele?");
            press(d, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << "Enter gives NU and keeps the typing";
            EXPECT_EQ(textOf(d, "SuprafD1"), "120");
            clerk.answer("Datele completate nu au fost memorate", Raspuns::Da);
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        click(w, "CladAdd");
    });
    EXPECT_TRUE(all<Pag2>().empty());
}

TEST_F(Buildings, ThePartsOfAMixedBuildingShareANumberAndNothingElse)
{
    addFile(*this, household("1", "ALBU ION"));
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladAdd", [](TCladAddF& d) {
            choose(d, "TipC1", "MIXTA");
            choose(d, "TipC2", "NEREZIDENTIAL");
            type(d, "SuprafD2", "30");
            type(d, "Anul2", "1990");
            type(d, "ValoareN2", "7000");
            click(d, "Neeval2");
            click(d, "DataVanzC");
            type(d, "ObsOut", "contract 5");
        });
        enter(w, "CladAdd", [](TCladAddF& d) {
            choose(d, "TipC1", "MIXTA");
            choose(d, "IDManual", "1");
            type(d, "SuprafD1", "70");
            type(d, "Anul1", "1990");
            click(d, "DataVanzC");
        });
    });
    const auto summary = [](const Pag2& b) {
        return std::tuple(b.IDCLAD, b.IDMANUAL, b.TIPC, b.VALOAREN, b.OBSOUT);
    };
    // The 7000 typed for the first part is stored as 0 because Neeval2 was ticked after it. The
    // second part has its own IDCLAD but shares IDMANUAL 1. It is ticked as sold as well, yet
    // contract 5 is not carried over to it.
    EXPECT_EQ(summary(all<Pag2>().at(0)), std::tuple(1, 1, "N", 0, "contract 5"));
    EXPECT_EQ(summary(all<Pag2>().at(1)), std::tuple(2, 1, "R", 0, ""));
}

TEST_F(Buildings, ANewBuildingIsProposedInTheZoneOfItsOwnersLocality)
{
    addFile(*this, household("1", "ALBU ION")); // of VALEA MARE
    const struct {
        const char* what;
        /// Added to the zone table before the case.
        std::vector<DefZone> zones;
        const char *Zona1, *Rang1;
        int RANG;
    } cases[] = {
        {"no zone table: the town hall's zone and rank", {}, "A", "IV", 4},
        {"a table without the locality", {{1, "DEALU", "C", "II"}}, "A", "IV", 4},
        {"VALEA MARE in the table", {{2, "VALEA MARE", "B", "V"}}, "B", "V", 5},
    };
    // Zones and buildings pile up from case to case: the third case finds both DEALU and VALEA
    // MARE in the table, and back() picks the building just saved. The rank is shown in Roman
    // numerals but stored as a number, so V becomes 5.
    for (const auto& c : cases) {
        for (const DefZone& zone : c.zones)
            add(zone);
        onBuildings([&](TGospodarii& w) {
            enter(w, "CladAdd", [&](TCladAddF& d) {
                EXPECT_EQ(textOf(d, "Zona1") + ' ' + textOf(d, "Rang1"), QString(c.Zona1) + ' ' + c.Rang1)
                    << c.what;
                EXPECT_EQ(textOf(d, "Zona2") + ' ' + textOf(d, "Rang2"), QString(c.Zona1) + ' ' + c.Rang1)
                    << c.what;
                type(d, "SuprafD1", "100");
                type(d, "Anul1", "1990");
            });
        });
        const Pag2 b = all<Pag2>().back();
        EXPECT_EQ(std::tuple(b.ZONA, b.RANG), std::tuple(c.Zona1, c.RANG)) << c.what;
    }
}

TEST_F(Buildings, ACompanysBuildingTakesTheDefaultZoneAndKeepsItsBlockFlag)
{
    Gospodar company = household("1", "AGRO SRL");
    company.TIP = "JURIDICA";
    Pag2 flat = house(100);
    flat.APT8 = "DA";
    addFile(*this, company, flat);
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladEdit", [](TCladAddF& d) { type(d, "ValoareJR3", "90000.5"); });
    });
    // Saving the company's building sets its area to 0 and its year to 1500, and puts in zone A
    // and rank 4. APT8 has to come through from the stored row.
    const Pag2 b = all<Pag2>().at(0);
    EXPECT_EQ(std::tuple(b.VALOAREJR, b.ZONA, b.RANG, b.SUPRAFD, b.ANUL, b.APT8),
              std::tuple(90'000.5_fx, "A", 4, 0, 1500, "DA"));
}

TEST_F(Buildings, ACompanysBarnIsTaxedAtTheAgriculturalQuota)
{
    Gospodar company = household("1", "SC AGRO SRL");
    company.TIP = "JURIDICA";
    addFile(*this, company);
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladAdd", [](TCladAddF& d) {
            choose(d, "TipC1", "NEREZIDENTIALA");
            type(d, "DataEval4", "10.05.2025");
            type(d, "ValoareN4", "250000");
            choose(d, "ActAgr4", "DA");
            // Clicked in the middle, the date is still typed from its day.
            clickInto(d, "DataDob", 5);
            typeKeys(d, "01062025");
            type(d, "DataIn", "01.06.2025");
        });
        EXPECT_THAT(clerk.said(), HasSubstr("Trebuie sa Adaugati ROL-ul la plata!"));
        // The tax of 1000.00 is 0.4 percent of the 250000 typed as value.
        EXPECT_THAT(gridColumn(w, "SMDBGrid4", "Impozit"), ElementsAre("1000.00"));
    });
}

TEST_F(Buildings, ImportedBuildingsWithoutKeysAreChangedOneAtATime)
{
    // The three rows of household 1 are equal in each field, so a change or deletion that went by
    // values alone would hit them together.
    Pag2 imported = house(100);
    imported.TIPC = "";
    addFile(*this, household("1", "ALBU ION"), imported, imported, imported);
    addFile(*this, household("2", "BUCUR ANA"), imported);
    onBuildings([&](TGospodarii& w) {
        enter(w, "CladEdit", [](TCladAddF&) {});
        EXPECT_THAT(gridColumn(w, "SMDBGrid4", "Impozit"), ElementsAre("268.00", "268.00", "268.00"));
        clickRow(w, "SMDBGrid4", 0);
        clerk.answerWithEnter("stergeti cladirea");
        click(w, "CladDel");
        EXPECT_EQ(gridColumn(w, "SMDBGrid4", "Impozit").size(), 3u) << "Enter keeps the building";
        clerk.answer("stergeti cladirea", Raspuns::Da);
        click(w, "CladDel");
        EXPECT_THAT(clerk.said(), HasSubstr("Cladirea a fost stearsa."));
    });
    // Four rows became three. The edit gave one row an IDCLAD and the type R, the deletion took
    // another, and the row of household 2 was left alone.
    EXPECT_THAT(all<Pag2>(), ElementsAre(AllOf(Field(&Pag2::IDCLAD, 1), Field(&Pag2::TIPC, "R")),
                                         Field(&Pag2::IDGOS, 1), Field(&Pag2::IDGOS, 2)));
}

TEST_F(Buildings, ABuildingChangedElsewhereIsNotOverwritten)
{
    addFile(*this, household("1", "ALBU ION"), house(100));
    onBuildings([&](TGospodarii& w) {
        // The row is changed in the database while the dialog is open, as another computer would
        // do it. The save that enter then clicks has to be refused, and the grid shows 535.00, the
        // tax of the enlarged building.
        enter(w, "CladEdit", [&](TCladAddF&) {
            Pag2 enlarged = all<Pag2>().at(0);
            enlarged.SUPRAFD = 200;
            changeBuilding(db, all<Pag2>().at(0), enlarged);
        });
        EXPECT_THAT(clerk.said(), HasSubstr("de pe alt calculator"));
        EXPECT_THAT(gridColumn(w, "SMDBGrid4", "Impozit"), ElementsAre("535.00"));
    });
}

TEST_F(Buildings, AfterASaleTheSellerOwesTheYearAndTheBuyerNothing)
{
    addFile(*this, household("1", "ALBU ION"), house(100));
    addFile(*this, household("2", "BUCUR ANA"));
    onBuildings([&](TGospodarii& w) {
        click(w, "CladCumpB");
        EXPECT_THAT(clerk.said(), HasSubstr("Nicio constructie nu figureaza ca vanduta!"));
        clerk.expect<TCladVanzF>([&](TCladVanzF& d) {
            type(d, "DataVanz", "16.02.2027");
            click(d, "MemoBut");
            EXPECT_EQ(clerk.balloon(), "DataVanz: Data vanzarii este incorecta!");
            type(d, "DataVanz", "10.02.2027");
            // The first Enter moves on from the date, the second finishes the dialog. The two
            // spaces in the text are squeezed to one, as the buyer's OBSIN shows below.
            typeKeys(d, "\ncontract  5\n");
        });
        click(w, "CladVanzB");
        EXPECT_THAT(clerk.said(), HasSubstr("marcata ca fiind vanduta"));
        EXPECT_THAT(gridColumn(w, "SMDBGrid4", "Impozit"), ElementsAre("268.00"));

        goTo(w, "Identificare");
        clickRow(w, "SMDBGrid3", 1);
        goTo(w, "cladiri");
        clerk.expect<TCladCumpF>([](TCladCumpF& d) { doubleClickRow(d, "SMDBGrid2", 0); });
        click(w, "CladCumpB");
        EXPECT_THAT(clerk.said(), HasSubstr("adaugata cu succes"));
        EXPECT_THAT(gridColumn(w, "SMDBGrid4", "Impozit"), ElementsAre("0.00"));
        click(w, "CladFisa");
        EXPECT_TRUE(os::readFile(opened.at(0)).contains("DOBANDITA IN ANUL CURENT.\r\n"));
    });
    const Pag2 b = all<Pag2>().at(1);
    // The buyer gets a row of its own with IDCLAD 2. It was acquired on the day of sale, 10
    // February, and entered on the working day, the 15th; the sale document becomes its entry
    // document.
    EXPECT_EQ(std::tuple(b.IDGOS, b.IDCLAD, b.DATADOB, b.DATAIN, b.OBSIN, b.DATAOUT),
              std::tuple(2, 2, QDate(2027, 2, 10), QDate(2027, 2, 15), "contract 5", QDate(1900, 1, 1)));
}

} // namespace
} // namespace zumiro
