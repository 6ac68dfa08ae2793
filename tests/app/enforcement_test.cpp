/*
 * Drives the enforcement windows as a clerk would, on a ledger with one debtor and a namesake who
 * owes nothing, and checks the grids, papers, stored rows, counters and log that result. A test
 * first queues with the clerk what is to be done in a window, then makes the click that opens it;
 * a window opened from another one is queued inside the first one's reaction. Papers are read back
 * from the program's list of opened documents. The fixture is built anew for each test, so
 * counters and log entries do not carry over from one to the next.
 */
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/document_number_dialog.h"
#include "collections/ui/period_dialogs.h"
#include "core/documents/templates.h"
#include "core/store/action_log.h"
#include "enforcement/ui/procedure/central_register.h"
#include "enforcement/ui/procedure/confirmation_dialogs.h"
#include "enforcement/ui/procedure/confirmations.h"
#include "enforcement/ui/procedure/garnishments.h"
#include "enforcement/ui/procedure/grid_export_dialog.h"
#include "enforcement/ui/procedure/note_issuing.h"
#include "enforcement/ui/procedure/summons_dialogs.h"
#include "enforcement/ui/procedure/taxpayer_register.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"
#include "tests/app/program.h"
#include "tests/collections/sample_accounts.h"
#include "tests/support/documents.h"
#include "tests/support/workbooks.h"

#include <QDir>

namespace zumiro::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// On 15 October taxpayer 1 owes 379 lei: 300 + 10 + 7 + 1 on buildings, 60 - 20 + 1 on land, and a fee
/// of 30 - 10. Taxpayer 2 has the same name and roll number, and owes nothing.
struct Enforcement : testing::Test {
    Enforcement()
    {
        // The date is set before the accounts are made; it is the 15.10.2027 that the tests expect
        // on grid rows and papers.
        program.setToday(october15);
        openCashDesk(program);
        VerificaModele(program.session.folders.CaleDate);
        addAccount(program, accountWith({{.SATUL = "VALEA MARE", .SUMA = 200, .REST = 200, .DATOR = 100},
                                         {.SUMA = 60, .REST = 60, .DEPOZ = 20}},
                                        {{.DINDATA = june15, .DOCJUS = "PV 3", .SUMA = 30, .REDUC = 10}}));
        // The namesake has id 2 but shares roll number 101, so code that looked a debt up by name
        // or roll number instead of by id would find the 379 lei of taxpayer 1.
        Account namesake = accountWith({{}}, {}, {}, 2);
        namesake.taxpayer.ROL = "101";
        addAccount(program, namesake);
    }

    // The work is queued first because ShowIncasari opens the desk that it acts on. fromDesk
    // passes a lambda that refers to its own parameters, so the work must have run by the time
    // this call returns.
    void atDesk(Id IDGOS, std::function<void(TGospodarieF&)> work)
    {
        clerk.expect<TGospodarieF>(std::move(work));
        program.desktop.window<TGospodarieF>().ShowIncasari(IDGOS);
    }

    /// Works the window that an entry of the desk's menus opens.
    template <class Window>
    void fromDesk(Id IDGOS, const char* entry, std::function<void(Window&)> work)
    {
        atDesk(IDGOS, [&](TGospodarieF& desk) {
            clerk.expect<Window>(work);
            click(desk, entry);
        });
    }

    // The two Enters after the number finish the dialog. With an empty number they accept the one
    // it proposes, which is how the notes test gets 101. The number is captured by copy, since the
    // reaction runs after this method has returned.
    void expectNumber(const QString& number)
    {
        clerk.expect<TAddInsF>([number](TAddInsF& w) { typeKeys(w, number + "\n\n"); });
    }

    // Usable just for a debtor of 379 lei, as the sums window is checked against that total. Both
    // reactions have to be in place before the click, which leads to both windows.
    void addSummons(TAddInstiintari& list, const QString& number)
    {
        clerk.expect<TSomConfirm>([](TSomConfirm& sums) {
            EXPECT_EQ(textOf(sums, "TotalL"), "379 lei.");
            click(sums, "MemoBut");
        });
        expectNumber(number);
        click(list, "AddInsB");
    }

    // Both taxpayers carry roll number 101, so an entry made for either one appears here. A test
    // that expects an empty list thereby covers the two of them.
    QStringList logged()
    {
        QStringList actions;
        for (const Log& entry : loadLog(program.session, LogScope::General)) {
            if (entry.ROL == u"101")
                actions << entry.ACTIUNE;
        }
        return actions;
    }

    // The value read is the next number to give out: 58 once summons 57 exists, and 1 while none
    // has been issued.
    std::int64_t counter(const char* key) { return CitesteContor(program.db, "ADMIN", key); }
    // With nothing opened the index is -1, for which value() returns an empty path instead of
    // reading outside the list.
    std::string lastPaper() { return rtfText(program.opened.value(program.opened.size() - 1)).toStdString(); }

    Program program;
    Clerk& clerk = program.clerk;
};

TEST_F(Enforcement, TheDeskTheSummonsAndTheGarnishmentNameOneTotal)
{
    atDesk(1, [&](TGospodarieF& desk) {
        EXPECT_EQ(textOf(desk, "TotPlata1"), "379");
        // The desk is moved to an earlier day before each paper is made, yet the garnishment and
        // the summons still carry 15.10.2027 and 379 lei. They follow today's date and debt, not
        // the day typed at the desk.
        type(desk, "LaData", "15.03.2027");
        clerk.expect<TPopriri>([&](TPopriri& list) {
            clerk.expect<TAddNrTitlu>([&](TAddNrTitlu& title) {
                click(title, "MemoBut");
                EXPECT_EQ(clerk.balloon(), "NrTitlu: Nu ati scris Numarul titlului!");
                // Each Enter moves to the next field. After the number 9, two fields keep what
                // they propose, the date and BANCA. The bank's name is stored in capitals with its
                // spaces collapsed, as BANCA NOUA; the address loses its extra spaces but keeps
                // its case, as Piata Mare.
                typeKeys(title, "9\n\n\n banca  noua\nPiata   Mare\n");
            });
            click(list, "AddBut");
            EXPECT_THAT(gridRows(list, "Ix"),
                        ElementsAre("9|15.10.2027|BANCA|BANCA NOUA|Piata Mare|379|ADMIN"));
            EXPECT_THAT(lastPaper(), HasSubstr("TOTAL:||379|"));
            clerk.answer("Doriti sa stergeti Poprirea selectata?", Raspuns::Da);
            click(list, "DelBut");
            // The deleted garnishment was the only row, so with an empty list there is nothing for
            // the button to act on.
            EXPECT_FALSE(isOffered(list, "DelBut"));
        });
        click(desk, "Popriri");

        type(desk, "LaData", "15.03.2027");
        clerk.expect<TAddInstiintari>([&](TAddInstiintari& list) {
            addSummons(list, "57");
            EXPECT_THAT(gridRows(list, "Ix"), ElementsAre("57|15.10.2027|379|ADMIN"));
            // The parts add up to the desk's figure: 100 + 260 + 19 = 379.
            EXPECT_THAT(lastPaper(), HasSubstr("TOTAL|100|260|19|379|"));
            EXPECT_THAT(program.all<SomDet>(), SizeIs(6));
            clerk.answer("Doriti sa stergeti Somatia selectata?", Raspuns::Da);
            click(list, "DelInsB");
            EXPECT_FALSE(isOffered(list, "DelInsB"));
        });
        click(desk, "Somatii");
    });
    // Deleting the summons has to take its six detail rows along, or they would stay behind
    // without an owner.
    EXPECT_THAT(program.all<SomDet>(), IsEmpty());
    // The deleted number is not handed out again: after 57 the counter stays at 58.
    EXPECT_EQ(counter("NRSOM"), 58);
    EXPECT_THAT(logged(),
                ElementsAre("Adaugare Poprire", "Stergere Poprire", "Adaugare Somatia nr.57/15.10.2027",
                            "Stergere Somatia nr.57/15.10.2027"));
}

TEST_F(Enforcement, ASummonsItsRowAndItsNumberExistTogetherOrNotAtAll)
{
    fromDesk<TAddInstiintari>(1, "Somatii", [&](TAddInstiintari& list) {
        bool failed = false;
        // Makes just the first write to a SomDet file fail. The exchange returns the old flag and
        // sets it, and it is reached only when the operation and path match, so other writes leave
        // the flag alone and a later write to the same file goes through.
        os::setFileHook([&](os::FileOperation operation, const QString& path) {
            if (operation == os::FileOperation::Write && path.contains("SomDet") &&
                !std::exchange(failed, true))
                throw Error("Disc plin!");
        });
        addSummons(list, "57");
        // The hook refers to the local flag, so it must be gone before this lambda ends; it also
        // must not interfere with the second attempt.
        os::setFileHook({});
        EXPECT_THAT(clerk.said(), HasSubstr("Disc plin!"));

        // The second attempt fails at another point, on the missing template of the paper. Number
        // 57 can be typed again because the first attempt left nothing behind.
        os::removeFile(program.session.folders.CaleDate + "/Titlu.rtf");
        addSummons(list, "57");
        EXPECT_THAT(clerk.said(), HasSubstr("Titlu.rtf nu exista!"));
    });
    EXPECT_THAT(program.all<Somatii>(), IsEmpty());
    // Typing 57 twice has not moved the counter. If a failed attempt advanced it, it would stand
    // at 58.
    EXPECT_EQ(counter("NRSOM"), 1);
    // No half-made paper may remain in the program's folder either.
    EXPECT_THAT(QDir(program.session.folders.CaleProgram).entryList({"SomTit*"}), IsEmpty());
    EXPECT_THAT(logged(), IsEmpty());
}

// Follows summonses 57 and 58 of one taxpayer. Two undelivered ones may stand side by side, but
// once 58 is confirmed as delivered a further one is refused, until 58 is cancelled and 59 can be
// issued.
TEST_F(Enforcement, ADeliveredSummonsBlocksAnotherUntilItIsCancelled)
{
    fromDesk<TAddInstiintari>(1, "Somatii", [&](TAddInstiintari& list) {
        addSummons(list, "57");
        addSummons(list, "58");
    });
    // This only queues the work; it runs when SomCentraliz is clicked further down.
    clerk.expect<TSomTitList>([&](TSomTitList& list) {
        // Rows count from 0, so row 1 is summons 58.
        clickRow(list, "Sx", 1);
        clerk.expect<TConfirmareF>([&](TConfirmareF& delivery) {
            // The refused date leaves the window open, so the same reaction can go on to type
            // 17.10.2027, which is accepted.
            typeKeys(delivery, "16102027\n\n");
            EXPECT_EQ(clerk.balloon(), "DataConf: Data Confirmarii este incorecta!");
            type(delivery, "DataConf", "17.10.2027");
            click(delivery, "MemoBut");
        });
        click(list, "ConfBut");
        EXPECT_THAT(gridColumn(list, "Sx", "Data"), ElementsAre(" - ", "17.10.2027"));
        click(list, "ListBut");
        EXPECT_THAT(lastPaper(), HasSubstr("nr. 58 din 15.10.2027"));

        clerk.expect<GridExportDialog>([](GridExportDialog& w) { click(w, "MemoBut"); });
        click(list, "ExportBut");
        // Summons 58 is on the sheet's third row, index 2. If the row were missing, value() would
        // give an empty string and the comparison would fail without a crash.
        EXPECT_EQ(
            sheetRows(program.opened.last()).value(2),
            "POP ION|101|1800101221144|VALEA MARE|58|15.10.2027|NU||379|17.10.2027|POSTA|Morii|nr. 5|FIZICA|ADMIN");
    });
    program.click("SomCentraliz");

    // No sums or number window is queued here, because the refusal has to come before either of
    // them is shown.
    fromDesk<TAddInstiintari>(1, "Somatii", [](TAddInstiintari& list) { click(list, "AddInsB"); });
    EXPECT_THAT(clerk.said(), HasSubstr("La acest ROL mai este Somatia 58 / 15.10.2027 nesolutionata!"));

    clerk.expect<TSomTitList>([&](TSomTitList& list) {
        clickRow(list, "Sx", 1);
        clerk.expect<TSomAnul>([&](TSomAnul& reason) {
            // Without its outer spaces this reason has two characters and is refused. The next
            // one, "a  b", is reduced to "A B", three characters, and is accepted.
            typeKeys(reason, " ab \n");
            EXPECT_EQ(clerk.balloon(), "Motiv: Lipseste motivul!");
            type(reason, "Motiv", "a  b");
            click(reason, "MemoBut");
        });
        click(list, "AnulBut");
        EXPECT_THAT(gridColumn(list, "Sx", "Motivul anularii"), ElementsAre("", "A B"));
    });
    program.click("SomCentraliz");
    fromDesk<TAddInstiintari>(1, "Somatii", [&](TAddInstiintari& list) { addSummons(list, "59"); });

    clerk.expect<TSelPerPF>([](TSelPerPF& period) { typeKeys(period, "\n\n"); });
    // The folder has to be picked before the click that asks for it. It is the same scratch folder
    // in which F2201.xml is then looked for.
    clerk.pick({program.scratch({})});
    program.click("F2201ANAF1");
    EXPECT_THAT(clerk.said(), HasSubstr("XML a fost creat!"));
    EXPECT_THAT(os::readFile(program.scratch("F2201.xml")).toStdString(), HasSubstr("nr_dosar=\"59\""));
}

// The form takes 20 lines without a word; at 21 the clerk is asked, and the answer NU makes
// ConfirmaSume return false. The rows are left at their defaults, as only their number matters
// here.
TEST_F(Enforcement, MoreLinesThanTheFormHoldsAreAskedAbout)
{
    for (const int count : {20, 21}) {
        clerk.expect<TSomConfirm>([](TSomConfirm& sums) { click(sums, "MemoBut"); });
        if (count == 21)
            clerk.answer("Dvs. aveti 21 linii!", Raspuns::Nu);
        EXPECT_EQ(program.desktop.window<TSomConfirm>().ConfirmaSume(std::vector<SomDet>(count)),
                  count == 20);
    }
}

// Works at the desk of taxpayer 2, so a slip from id to name or roll number would produce a paper
// for the debt of taxpayer 1.
TEST_F(Enforcement, WhoOwesNothingGetsNoPaperEvenWithANamesakeInDebt)
{
    fromDesk<TAddInstiintari>(2, "Somatii", [](TAddInstiintari& list) { click(list, "AddInsB"); });
    EXPECT_THAT(clerk.said(), HasSubstr("Somatie - Titlu: Nu exista restante la acest ROL!"));
    fromDesk<TPopriri>(2, "Popriri", [](TPopriri& list) { click(list, "AddBut"); });
    EXPECT_THAT(clerk.said(), HasSubstr("Poprire: Nu exista restante la acest ROL!"));
    // Unlike the summons and the garnishment, the note asks for its number before it finds that
    // nothing is owed, so a number has to be ready.
    fromDesk<TAddInstiintari>(2, "Note", [&](TAddInstiintari& list) {
        expectNumber("5");
        click(list, "AddInsB");
    });
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista sume de plata"));
    fromDesk<TAddInsF>(2, "Instiintare", [](TAddInsF& number) { click(number, "AddInsB"); });
    EXPECT_THAT(clerk.said(), HasSubstr("Nu exista sume de plata"));
    EXPECT_THAT(program.opened, IsEmpty());
    EXPECT_THAT(logged(), IsEmpty());
    // The 5 typed for the refused note has not moved the counter from 1.
    EXPECT_EQ(counter("NRINS"), 1);
}

TEST_F(Enforcement, NotesComeFromTheMenuAndFromTheDeskWhichIgnoresTheMenusFilter)
{
    clerk.expect<TSelectPer>([&](TSelectPer& w) {
        // A maximum of -9 below the minimum of -5 is refused. The accepted range, -5 to 0, leaves
        // out the debt of 379 lei, which the desk must nevertheless put on a note afterwards.
        setChecked(w, "SumLim");
        type(w, "SumMin", "-5");
        type(w, "SumMax", "-9");
        click(w, "MemoBut");
        EXPECT_EQ(clerk.balloon(), "SumMax: Sume incorecte!");
        type(w, "SumMax", "0");
        type(w, "NrInreg", "100");
        click(w, "MemoBut");
    });
    program.click("AddInstiintari");
    fromDesk<TAddInstiintari>(1, "Note", [&](TAddInstiintari& list) {
        // The menu's note took 100, so the number proposed and accepted here is 101.
        expectNumber({});
        click(list, "AddInsB");
        EXPECT_THAT(gridRows(list, "Ix"), ElementsAre("101|15.10.2027|379|ADMIN"));
    });
    // The split differs from the summons but the total agrees: 80 + 280 + 19 = 379.
    EXPECT_THAT(sheetRows(program.opened.last()), Contains("TOTAL GENERAL|X|80|280|19|379"));

    clerk.expect<TFAlegePerioada>([](TFAlegePerioada& period) { typeKeys(period, "\n\n"); });
    program.click("ListeazaBorderouinstiintari1");
    // Skips the first five rows of the sheet and takes the two notes, one from the menu and one
    // from the desk.
    EXPECT_THAT(sheetRows(program.opened.last()).mid(5, 2),
                ElementsAre("1|POP ION|101|nr. 5|100|15.10.2027", "2|POP ION|101|nr. 5|101|15.10.2027"));

    fromDesk<TAddInsF>(1, "Instiintare", [&](TAddInsF& number) {
        // Today is 15.10.2027: a notice dated 18.10 passes, while 19.10 is refused as future and
        // 31.12.2026 as last year's. An empty problem means that no balloon appears. The accepted
        // entry has to stay last, since it issues the paper.
        for (const auto& [typed, day, problem] : {std::tuple("0", "18.10.2027", "NR: Introduceti numarul!"),
                                                  {"12", "19.10.2027", "DinData: Ups! Data din viitor?!"},
                                                  {"12", "31.12.2026", "DinData: Data este de anul trecut!"},
                                                  {"12", "18.10.2027", ""}}) {
            type(number, "NR", typed);
            type(number, "DinData", day);
            click(number, "AddInsB");
            EXPECT_EQ(clerk.balloon(), problem);
        }
    });
    EXPECT_THAT(sheetRows(program.opened.last()), Contains("TOTAL DE PLATA|||379"));
    EXPECT_THAT(leftoverCells(program.opened.last()), IsEmpty());
    EXPECT_EQ(counter("Instiintare de plata"), 13);
    // Note 100, made from the menu, does not appear under this roll number; the two papers made at
    // the desk do.
    EXPECT_THAT(logged(), ElementsAre("Adaugare Nota de plata nr.101/15.10.2027",
                                      "Adaugare Formular 1 nr.12/18.10.2027"));
}

TEST_F(Enforcement, APaperThatNoProgramShowsIsLoggedAndSaidToBeSaved)
{
    // Returning false reports that no program could show the document, while the path is still
    // noted so that the test can read the file.
    os::setDocumentOpener([this](const QString& path) {
        program.opened << path;
        return false;
    });
    fromDesk<TAddInsF>(1, "Instiintare", [](TAddInsF& number) {
        type(number, "NR", "12");
        type(number, "DinData", "15.10.2027");
        click(number, "AddInsB");
    });
    // An assertion, not an expectation, because the following lines index the first document.
    ASSERT_THAT(program.opened, SizeIs(1));
    EXPECT_THAT(clerk.said(), HasSubstr("Informatie: Document salvat: Documentul este salvat in\n" +
                                        QDir::toNativeSeparators(program.opened[0]).toStdString()));
    EXPECT_THAT(sheetRows(program.opened[0]), Contains("TOTAL DE PLATA|||379"));
    EXPECT_THAT(logged(), ElementsAre("Adaugare Formular 1 nr.12/15.10.2027"));
}

TEST_F(Enforcement, AConfirmationGoesToTheChosenFileAndOnlyTheLastIsDeleted)
{
    // An older confirmation, number 1, whose name holds an apostrophe and a star, both of which
    // the search below has to take literally.
    program.add(Confirm{.IDCONF = 90, .NRCONF = 1, .DATACONF = june15, .ROL = "7", .NUMEP = "D'ALBU* ANA"});
    clerk.expect<TConfDeb>([&](TConfDeb& list) {
        clerk.expect<TAlegeROLF>([&](TAlegeROLF& w) {
            clerk.expect<TConFRSet>([](TConFRSet& number) { typeKeys(number, "40\n"); });
            click(w, "NrBut");
            EXPECT_EQ(textOf(w, "NrConf"), "40");
            click(w, "MemoBut");
            EXPECT_EQ(clerk.balloon(), "TitularX: Nu ati ales Titularul!");
            // Index 1 is the second holder of roll number 101. The stored row must therefore point
            // to id 2, although both entries have the same name.
            find<QComboBox>(w, "TitularX").setCurrentIndex(1);
            choose(w, "CodCLX", "Paza  >> PJ >>  1802.J");
            // Longer than the stored field: the 40 letters come back as 32 capitals.
            type(w, "LocDest", QString(40, 'x'));
            // The dialog reports one missing field at a time, so the list must follow the order of
            // its checks. Each round expects the next name in the balloon and fills that field in.
            for (const char* field : {"Suma", "BordNr", "AdrNr", "NumeDest"}) {
                click(w, "MemoBut");
                EXPECT_THAT(clerk.balloon(), testing::StartsWith(field));
                type(w, field, "125");
            }
            click(w, "MemoBut");
        });
        click(list, "AddBut");
        const Confirm added = program.all<Confirm>().back();
        EXPECT_EQ(std::tie(added.IDGOS, added.NRCONF, added.NATCL, added.CODCL, added.LOCDEST, added.ADRESA),
                  std::tuple(2, 40, "Paza", "1802.J", QString(32, 'X'), "str.Morii nr. 5"));
        click(list, "ListBut");
        EXPECT_THAT(lastPaper(), HasSubstr("Nr. 40 din 15.10.2027"));
        EXPECT_THAT(leftoverMarkers(rtfText(program.opened.last())), IsEmpty());

        // "D*" finds nothing, so the star is no wildcard; "PO" finds POP ION by the start of the
        // name. The blank has to come last, because it lists both rows again for the clicks that
        // follow.
        for (const auto& [name, found] : {std::pair("D'ALBU*", 1), {"D*", 0}, {"PO", 1}, {" ", 2}}) {
            type(list, "NumePF", name);
            EXPECT_THAT(gridRows(list, "Dx"), SizeIs(found)) << name;
        }
        clickRow(list, "Dx", 0);
        click(list, "DelBut");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti sterge decat ultima Confirmare !"));
        clickRow(list, "Dx", 1);
        clerk.answer("Confirmarea nr.40 / 15.10.2027 ?", Raspuns::Da);
        click(list, "DelBut");
    });
    program.click("ConfirmareDebite");
    EXPECT_THAT(program.all<Confirm>(), SizeIs(1));
    // Confirmation 40 has just been deleted, yet the next number is 41, so a number that was once
    // on paper is not used twice.
    EXPECT_EQ(nextConfirmationNumber(program.db), 41);
}

} // namespace
} // namespace zumiro::test
