/*
 * Drives the taxpayer register's window as a clerk would: filtering, adding, editing, deleting and
 * assessing files, and choosing a locality. Each test first fills the store, then hands work a
 * script that runs while the window is shown, and reads the store back once it has closed. A
 * dialog's script or the answer to a question has to be queued before the click or key that raises
 * it, because that click does not return until the dialog is done with. Balloons and messages are
 * read from the clerk straight after the step that caused them.
 */
#include "core/store/action_log.h"
#include "register/ui/locality_chooser.h"
#include "register/ui/taxpayer_dialog.h"
#include "tests/register/ui/register_fixture.h"

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

struct RegisterList : AtTheRegister {
    // Stores files 1 to 3, so the next one saved gets number 4. The names and rolls are chosen to
    // tell kinds of matching apart: AGRON ION begins with AGRO while SC AGRO SRL merely contains
    // it, and 12 is the beginning of 120.
    void addVillage()
    {
        Gospodar elsewhere = household("120", "SC AGRO SRL");
        elsewhere.SATUL = "LUNCA";
        elsewhere.CNP = "14399840";
        addFile(*this, household("9", "D'ARC IOANA"), Pag1{.L = {{{1}}}});
        addFile(*this, household("12", "AGRON ION"), Pag1{.L = {{{2}}}});
        addFile(*this, elsewhere, Pag1{.L = {{{3}}}});
    }

    static std::vector<QString> rolls(const QWidget& window)
    {
        return gridColumn(window, "SMDBGrid3", "ROL");
    }
};

TEST_F(RegisterList, FiltersSortsAndStartsAfreshAtEachOpening)
{
    addVillage();
    add(DefZone{.LOCALIT = "BRADET"});
    work([&](TGospodarii& w) {
        // Localities that have files come first and those known just from a zone follow, which is
        // why BRADET stands last in spite of the alphabet.
        EXPECT_THAT(itemsOf(w, "SatCombo"), ElementsAre(" * indiferent *", "LUNCA", "VALEA MARE", "BRADET"));
        clickRow(w, "SMDBGrid3", 1);
        clickTitle(w, "SMDBGrid3", "ROL");
        // This list sorts rolls as text, so 120 stands between 12 and 9.
        EXPECT_THAT(rolls(w), ElementsAre("12", "120", "9"));
        EXPECT_EQ(textOf(w, "NumeLab"), "AGRON ION");

        // The name filter matches from the beginning: SC AGRO SRL is left out. The roll filter
        // below wants the whole number, so 12 does not bring 120 along.
        type(w, "NumeEd", "agro");
        EXPECT_THAT(rolls(w), ElementsAre("12"));
        type(w, "NumeEd", "d'");
        EXPECT_THAT(rolls(w), ElementsAre("9"));
        type(w, "NumeEd", "");
        type(w, "ROLEd", "12");
        EXPECT_THAT(rolls(w), ElementsAre("12"));

        // Roll 12 is still typed and lies in VALEA MARE, so adding LUNCA to the filters leaves no
        // row. With no current file the window has to stay on the list page and refuse both
        // editing and assessing.
        choose(w, "SatCombo", "LUNCA");
        EXPECT_EQ(textOf(w, "TotalLab"), "0");
        goTo(w, "cladiri");
        EXPECT_EQ(shownPage(w), "IdentificareP");
        click(w, "EditROLB");
        EXPECT_EQ(clerk.balloon(), "SMDBGrid3: Nu aveti ce modifica!");
        click(w, "AddROLPlataB");
        EXPECT_THAT(clerk.said(), HasSubstr("Alegeti mai intai un ROL!"));
    });
    // A second opening has to forget the filters and the sorting by roll. LUNCA comes before VALEA
    // MARE again, and there AGRON ION before D'ARC IOANA.
    work([&](TGospodarii& w) { EXPECT_THAT(rolls(w), ElementsAre("120", "12", "9")); });
}

TEST_F(RegisterList, FindsALocalityInAnyLetterCaseAndANameByTheKeyboardsLetters)
{
    addVillage();
    Gospodar imported = household("7", "ȘTEFANIȚA ANA");
    imported.SATUL = "Lunca";
    addFile(*this, imported);
    work([&](TGospodarii& w) {
        // The imported file spells its locality Lunca, and it must still be found under the entry
        // LUNCA.
        choose(w, "SatCombo", "LUNCA");
        EXPECT_THAT(rolls(w), ElementsAre("120", "7"));
        type(w, "NumeEd", "ștefaniț");
        EXPECT_THAT(rolls(w), ElementsAre("7"));
    });
}

TEST_F(RegisterList, AddsAFileAfterItsChecksAndWarnings)
{
    addVillage();
    // The text has 300 characters and its one space is the 240th, so the comparison further down
    // would show a space lost or a text cut at that point.
    const QString observations = QString(239, 'a') + ' ' + QString(60, 'b');
    work([&](TGospodarii& w) {
        type(w, "NumeEd", "D");
        clerk.expect<TAddGosF>([&](TAddGosF& d) {
            // The proposed roll is one more than the highest in the register, 120 + 1, although
            // the filter D leaves just roll 9 in view.
            EXPECT_EQ(textOf(d, "ROLEd"), "121");
            type(d, "SatCombo", "poiana");
            type(d, "ROLEd", "12");
            // By the usual CNP control sum the first twelve digits give 94, and 94 mod 11 is 6,
            // but the last digit typed is 0.
            type(d, "CNP1", "1800101400010");
            click(d, "BitBtn1");
            EXPECT_EQ(clerk.balloon(), "CNP1: CNP / CUI incorect!");
            type(d, "CNP1", "14399840");
            click(d, "BitBtn1");
            EXPECT_EQ(clerk.balloon(), "CapGosp: Lipseste Capul de gospodarie!");
            type(d, "CapGosp", " rus   ana ");
            type(d, "Obs", observations);
            choose(d, "SCTE", "50");
            clerk.answer("Localitatea POIANA nu exista", Raspuns::Da);
            // Refusing the second question ends the save, so the question about the shared code is
            // not reached. The next click starts over and asks about the locality again, which is
            // why its answer is queued twice.
            clerk.answerWithEnter("exista deja");
            click(d, "BitBtn1");
            EXPECT_TRUE(d.isVisible()) << "Enter gives NU to a roll number that is taken";
            clerk.answer("Localitatea POIANA nu exista", Raspuns::Da);
            clerk.answer("exista deja", Raspuns::Da);
            clerk.answer("la ROL 120\nSC AGRO SRL", Raspuns::Da);
            click(d, "BitBtn1");
        });
        // Alt+A belongs to "&Adauga ROL" alone, among the buttons that every page shows.
        press(w, Qt::Key_A, Qt::AltModifier);
        // The new file becomes the current one even though its name does not pass the filter D.
        // Its name was typed in small letters with stray spaces and is kept in capitals with
        // single ones.
        EXPECT_EQ(textOf(w, "NumeLab"), "RUS ANA");
        EXPECT_EQ(textOf(w, "ObsLab"), observations);
        EXPECT_TRUE(itemsOf(w, "SatCombo").contains("POIANA"));
    });
    EXPECT_EQ(all<Gospodar>().size(), 4U);
    EXPECT_EQ(all<Gospodar>().back().SCTE, 50);
    // Saving a header also creates an empty arrears record for the same file.
    EXPECT_EQ(all<Pag8>().back(), Pag8{.IDGOS = 4});
}

TEST_F(RegisterList, ALocalityIsCompletedFromTheZonesAndAnotherIsAskedFor)
{
    addVillage();
    add(DefZone{.LOCALIT = "BRADET"});
    add(DefZone{.LOCALIT = "VALEA MARE"});
    work([&](TGospodarii& w) {
        clerk.expect<TAddGosF>([&](TAddGosF& d) {
            // Each line break is an Enter that moves on to the next field, so one string fills
            // locality, roll and name. The letter v is completed to VALEA MARE on the way.
            type(d, "SatCombo", "v\n130\npop ana\n");
            EXPECT_EQ(textOf(d, "SatCombo"), "VALEA MARE");
            EXPECT_EQ(textOf(d, "ROLEd"), "130");
            EXPECT_EQ(textOf(d, "CapGosp"), "POP ANA");
            // No code was typed, and an empty one passes without a balloon or a question about
            // duplicates.
            click(d, "BitBtn1");
        });
        click(w, "AddROLB");
        clerk.expect<TAddGosF>([&](TAddGosF& d) {
            // LUNCA has files but no zone, so it is not completed, and a slip is not saved unasked.
            type(d, "SatCombo", "lunc");
            type(d, "CapGosp", "rus ion");
            EXPECT_EQ(textOf(d, "SatCombo"), "LUNC");
            clerk.answerWithEnter("Localitatea LUNC nu exista in definirea zonelor!");
            click(d, "BitBtn1");
            EXPECT_TRUE(d.isVisible()) << "Enter gives NU";
            EXPECT_EQ(focused(d), "SatCombo");
            type(d, "SatCombo", "br");
            screenshot(d, "TAddGosF-completed");
            type(d, "SatCombo", "poiana");
            clerk.answer("Localitatea POIANA nu exista", Raspuns::Da);
            click(d, "BitBtn1");
        });
        click(w, "AddROLB");
    });
    EXPECT_EQ(all<Gospodar>().at(3).SATUL, "VALEA MARE");
    EXPECT_EQ(all<Gospodar>().at(4).SATUL, "POIANA");
}

TEST_F(RegisterList, EscAsksBeforeItDropsAHalfFilledFile)
{
    work([&](TGospodarii& w) {
        clerk.expect<TAddGosF>([](TAddGosF& d) {
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible()) << "nothing was typed";
        });
        click(w, "AddROLB");
        clerk.expect<TAddGosF>([&](TAddGosF& d) {
            // One typed field is enough for the question. The proposed values do not count as
            // typing, or the first dialog would have asked as well.
            type(d, "CapGosp", "pop");
            clerk.answerWithEnter("Renuntati la ele?");
            press(d, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << "Enter gives NU and keeps the typing";
            EXPECT_EQ(textOf(d, "CapGosp"), "POP");
            // Typed away again, nothing is lost.
            type(d, "CapGosp", "");
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        click(w, "AddROLB");
        clerk.expect<TAddGosF>([&](TAddGosF& d) {
            type(d, "CNP1", "14399840");
            clerk.answer("Datele completate nu au fost memorate", Raspuns::Da);
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        click(w, "AddROLB");
    });
    EXPECT_TRUE(all<Gospodar>().empty());
}

TEST_F(RegisterList, AHeaderSavedUnchangedLosesOnlyItsVehicleExemption)
{
    // The columns are filled so that one the dialog fails to carry through shows up in the
    // comparison. The line break between ANA and MARIA and the small letters of vaduv must come
    // back as they were.
    Gospodar taxpayer = {1,  "LUNCA",    "7",  "POP ION", "14399840", "MORII", "NR. 5", "ANA\nMARIA",
                         3,  "JURIDICA", 25,   30,        50,         100,     100,     "vaduv",
                         "", "DA",       "OP1"};
    addFile(*this, taxpayer);
    work([&](TGospodarii& w) {
        clerk.expect<TAddGosF>([&](TAddGosF& d) { click(d, "BitBtn1"); });
        click(w, "EditROLB");
    });
    taxpayer.SCAUTO = 0;
    EXPECT_THAT(all<Gospodar>(), ElementsAre(taxpayer));
}

TEST_F(RegisterList, DeletesAFileOnlyAfterFourConfirmations)
{
    addVillage();
    work([&](TGospodarii& w) {
        clickRow(w, "SMDBGrid3", 2);
        // The first pass refuses at the fourth question and the second accepts it. The row count
        // at the head of the second pass proves that three confirmations alone delete nothing.
        for (const Raspuns last : {Raspuns::Nu, Raspuns::Da}) {
            EXPECT_EQ(rolls(w).size(), 3U);
            for (const char* question : {"nr.ROL 9 din VALEA MARE?", "toata istoria", "toate chitantele"})
                clerk.answer(question, Raspuns::Da);
            clerk.answer("va asumati riscul", last);
            click(w, "DelROLB");
        }
        EXPECT_THAT(clerk.said(), HasSubstr("Emotii mari"));
        EXPECT_THAT(rolls(w), ElementsAre("120", "12"));
        // The deleted file was the last row, so the row before it becomes current.
        EXPECT_EQ(textOf(w, "RolLab"), "12");
    });
}

TEST_F(RegisterList, AssessesTheWholeTownWhateverTheFilterAndGoesBackToTheList)
{
    addVillage();
    addFile(*this, household("", "FARA ROL"));
    work([&](TGospodarii& w) {
        choose(w, "SatCombo", "VALEA MARE");
        clickRow(w, "SMDBGrid3", 1);
        goTo(w, "extravilan");
        clerk.answer("toate pozitiile", Raspuns::Da);
        click(w, "AddAllPlataB");
        // The filter shows 12, 9 and the file without a roll, which would make two assessed and
        // one refused. Three assessed means that roll 120 in LUNCA was included.
        EXPECT_THAT(clerk.said(),
                    AllOf(HasSubstr("FARA ROL nu are trecut"), HasSubstr("3 ROL-uri si respinse 1")));
        EXPECT_EQ(shownPage(w), "IdentificareP");
        EXPECT_EQ(textOf(w, "RolLab"), "12");
    });
    EXPECT_EQ(all<Datorii>().size(), 3U);
    const Log logged = loadLog(session, LogScope::General).at(0);
    EXPECT_EQ(logged.ACTIUNE, "Adaugate la plata 3 ROL-uri");
    EXPECT_THAT(logged.ROL.toStdString(), HasSubstr("VALEA"));
}

TEST_F(RegisterList, TheLocalityChooserOffersAllOrOne)
{
    addVillage();
    // The chooser is one window used twice, so the second call also checks that LUNCA is not left
    // over from the first.
    TSelSat& chooser = desktop.window<TSelSat>();
    clerk.expect<TSelSat>([](TSelSat& w) {
        choose(w, "Localit", "LUNCA");
        click(w, "MemoBut");
    });
    EXPECT_TRUE(chooser.AlegeLocalitate("Persoane pe ROL"));
    EXPECT_EQ(chooser.locality(), "LUNCA");

    clerk.expect<TSelSat>([](TSelSat& w) { press(w, Qt::Key_Escape); });
    EXPECT_FALSE(chooser.AlegeLocalitate("Persoane pe ROL"));
    EXPECT_EQ(chooser.text(), "* indiferent *");
    // The entry for all localities has a text to show but is reported as an empty locality, which
    // callers must take as no restriction.
    EXPECT_EQ(chooser.locality(), "");
}

} // namespace
} // namespace zumiro
