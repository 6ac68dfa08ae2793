/*
 * Clicks the list entries of the main menu and checks what they open or say. A chooser window,
 * where an entry has one, is answered by a handler registered before the click, and the finished
 * sheet is then looked for in opened. The first test puts one taxpayer in the register and
 * searches the sheets for a telling piece of text. The second leaves the register empty and later
 * removes a data file, so a message has to come and opened has to stay empty.
 */
#include "collections/ui/period_dialogs.h"
#include "enforcement/ui/selection_dialogs.h"
#include "register/ui/locality_chooser.h"
#include "tests/app/program.h"
#include "tests/support/taxpayers.h"
#include "tests/support/workbooks.h"

namespace zumiro {
namespace {

using testing::HasSubstr;

struct ListsMenu : testing::Test, test::Program {
    // The handler is registered before the click, because the window comes up while the click is
    // still being handled.
    template <class Window>
    void accepting(const QString& entry, const QString& button = "MemoBut")
    {
        clerk.expect<Window>([button](Window& w) { test::click(w, button); });
        click(entry);
    }
};

TEST_F(ListsMenu, EveryEntryOpensItsOwnList)
{
    // The Mijloacedetransport1 case below looks for the word Tractor, which comes from this
    // vehicle, so changing its type breaks that case.
    test::addFile(*this, test::household("1", "POP ION"), AutoDet{.TipAuto = "Tractor", .DataIn = 40000});
    // Takes the sheet out of opened, so that the count of one holds again for the next entry. A
    // failed ASSERT leaves just this lambda, and the calling test goes on.
    const auto shows = [&](const char* title) {
        ASSERT_EQ(opened.size(), 1) << title;
        EXPECT_THAT(test::sheetRows(opened.last()).join('\n').toStdString(), HasSubstr(title));
        EXPECT_EQ(test::leftoverCells(opened.takeLast()), QStringList()) << title;
    };
    // The first element is spelled std::pair so that the type of the list can be deduced; the
    // braced ones convert to it.
    for (const auto& [entry, title] : {std::pair("Fizice1", "persoane fizice"),
                                       {"Juridice1", "persoane juridice"},
                                       {"ScutiriVeterani1", "SCUTITE"},
                                       {"ListaAuto1", "LISTA AUTO"},
                                       {"Autopeste12tCJ1", "PESTE 12 T"},
                                       {"ListaInc2", "la data de 01.01.2027"},
                                       {"GradRec", "GRADUL"},
                                       {"Plusuripeconturi1", "PLUSURI PE CONTURI"}}) {
        click(entry);
        shows(title);
    }
    for (const auto& [entry, title] : {std::pair("Mijloacedetransport1", "Tractor"),
                                       {"PSIPaza1", "MATRICOLA PSI / Paza"},
                                       {"ListaRamasite", "LISTA RAMASITE 2027"},
                                       {"ListaPlusuri", "LISTA PLUSURI 2027"},
                                       {"ListaRamasiteAdresa1", "Total pe adresa"}}) {
        accepting<TFAlegeROL>(entry);
        shows(title);
    }
    accepting<TAddListDeInc>("ListadeincasatDet");
    shows("Ind.Op. * TOATE *");
    accepting<TAddListDeInc>("rezumat1");
    shows("DEBITE RESTANTE");
    accepting<TSelGrupa>("Listaamenzilor1", "Button2");
    shows("in 48 h");
    accepting<TSelGrupa>("SituatieanaliticaconturipeROL1", "Button2");
    shows("Tip Pers.||* indiferent *");
    accepting<TSelSat>("Listanumarpersoane1");
    shows("Localitatea:||* indiferent *");
    accepting<TFAlegePerioada>("TEMisc");
    shows("perioada 15.02.2027 - 15.02.2027");
}

TEST_F(ListsMenu, AnEmptyRegisterOrAFailureIsSaidAndOpensNothing)
{
    accepting<TFAlegeROL>("Mijloacedetransport1");
    EXPECT_EQ(clerk.said(), "Eroare: Matricola Auto: Nu exista nici un ROL in intervalul specificat!\n");
    accepting<TFAlegeROL>("ListaPlusuri");
    EXPECT_EQ(clerk.said(), "Eroare: Lista cu plusuri: Nu exista nici un ROL in intervalul specificat!\n");
    accepting<TAddListDeInc>("ListadeincasatDet");
    EXPECT_THAT(clerk.said(), HasSubstr("Lista de incasat: Nu exista nici un ROL in "));
    click("Plusuripeconturi1");
    EXPECT_EQ(clerk.said(), "Eroare: Lista de plusuri: Nu exista nici un ROL cu plusuri!\n");

    const QDir data(session.folders.CaleDate);
    // The name filter ignores case, so the file is found however it is spelled on disk. If there
    // is no match, value(0) is an empty string, the removal fails and the test stops here.
    ASSERT_TRUE(QFile::remove(data.filePath(data.entryList({"SoldCalc.dbf"}).value(0))));
    click("GradRec");
    EXPECT_THAT(clerk.said(), HasSubstr("Eroare: Lista de incasat: "));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_THAT(opened, testing::IsEmpty());
}

} // namespace
} // namespace zumiro
