/*
 * Plays a town hall's year through the program's own windows, from the first login to a restored
 * backup, and checks each amount against a sum worked out by hand. A Computer is one running
 * program on a folder; the fixture keeps the main one, restarts it by building it again, and adds
 * a second one that shares its data. The steps of the year are methods that build on each other's
 * data, clock and login. A second test reuses the first two steps and then changes a tax rate
 * behind the program's back. As the windows open on a click, reactions to them are queued with the
 * clerk beforehand.
 */
#include "app/wiring/wiring.h"
#include "collections/ui/cash_book/register_window.h"
#include "collections/ui/certificate/certificate_dialog.h"
#include "collections/ui/desk/payment_desk.h"
#include "collections/ui/document_number_dialog.h"
#include "collections/ui/receipts/confirmation_dialog.h"
#include "collections/ui/receipts/history_window.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/store/settings_file.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/admin/users_panel.h"
#include "core/ui/admin/zones_panel.h"
#include "core/ui/backup/backup_window.h"
#include "core/ui/levy_nomenclator.h"
#include "core/ui/main/startup.h"
#include "enforcement/ui/procedure/garnishments.h"
#include "enforcement/ui/procedure/taxpayer_register.h"
#include "platform/os/registry.h"
#include "register/ui/buildings/building_dialog.h"
#include "register/ui/register_window.h"
#include "register/ui/search_window.h"
#include "register/ui/taxpayer_dialog.h"
#include "tests/support/documents.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

#include <QListWidget>
#include <QTest>

namespace zumiro::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The program, started in a folder as its own start-up does it.
struct Computer {
    // The data is prepared before the windows are wired to it. Questions asked during the start
    // appear in here, so their answers have to be queued before a Computer is built.
    explicit Computer(const QString& folder) : session(prepareFolders(folder))
    {
        Progress unseen;
        EXPECT_FALSE(prepareData(session, unseen));
        main = &wireProgram(desktop);
        main->show();
    }

    // Presses ToolButton1 first if it is offered, so that the same call serves a fresh start and a
    // change of user. Without a password, a bare Enter is typed in that field.
    void logIn(const QString& name, const QString& password = {})
    {
        if (isOffered(*main, "ToolButton1"))
            click(*main, "ToolButton1");
        type(*main, "UserName", name + '\n');
        type(*main, "Parola", password + '\n');
    }

    // Declared before the desktop, which is built from it and so must also be destroyed before it.
    Session session;
    Desktop desktop{session};
    TForm3* main = nullptr;
};

void turnTo(QWidget& window, const QString& page)
{
    // Clicks the first entry whose text contains the given part, whatever its case. At least one
    // has to match, since at(0) does not check for an empty result. The click goes to the viewport
    // because the item's rectangle is in its coordinates.
    auto& list = find<QListWidget>(window, "ListView1");
    const QRect place = list.visualItemRect(list.findItems(page, Qt::MatchContains).at(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

/// A town hall's year, from a folder that holds only the program.
class FiscalYear : public testing::Test {
protected:
    FiscalYear()
    {
        os::makeFolder(folder);
        // The initial password has to be in the local settings before the program first starts, as
        // the first login of ADMIN uses it. That is why the computer is built here and not as a
        // plain member.
        writeLocalSetting(Folders::local(folder), "CONST", "PAROLAINITIALA", "123");
        computer.emplace(folder);
    }

    /// Presses a button, and works the window that it opens.
    template <class Window>
    void through(QWidget& from, const QString& button, std::function<void(Window&)> work)
    {
        clerk.expect<Window>(std::move(work));
        click(from, button);
    }

    // For windows that need nothing but typing: each line break is an Enter that moves on or
    // finishes. The keys are copied into the reaction, which may outlive the argument.
    template <class Window>
    void keysThrough(QWidget& from, const QString& button, const QString& keys)
    {
        through<Window>(from, button, [keys](Window& window) { typeKeys(window, keys); });
    }

    // F1 opens the search, and the name leads to the desk. When the desk closes, the search is
    // back and needs an Escape, hence two reactions for the same window, in this order.
    void atTheDesk(Computer& where, const QString& name, std::function<void(TGospodarieF&)> work)
    {
        clerk.expect<TAvansatSearch>([&](TAvansatSearch& search) { typeKeys(search, name + '\n'); });
        clerk.expect<TGospodarieF>(std::move(work));
        clerk.expect<TAvansatSearch>([](TAvansatSearch& search) { press(search, Qt::Key_Escape); });
        press(*where.main, Qt::Key_F1);
    }

    // Finds the row by the tax's name, since its position depends on what the taxpayer owes. The
    // tax must be in the grid: for a missing one the search yields the position after the last
    // row.
    static void typeAmount(TGospodarieF& desk, const QString& tax, const QString& amount)
    {
        const auto taxes = gridColumn(desk, "SMDBGrid2", "Denumire impozit");
        typeInCell(desk, "SMDBGrid2", int(std::ranges::find(taxes, tax) - taxes.begin()), "ACHITA", amount);
    }

    // Without a number the field keeps what the dialog proposes, which numbers the receipts 100 to
    // 103. Transfers and payment orders bring their own number.
    void post(TGospodarieF& desk, const QString& document = "CHITANTA", const QString& number = {})
    {
        through<TChitantaF>(desk, "OperBut", [&](TChitantaF& receipt) {
            choose(receipt, "TipDoc", document);
            if (!number.isEmpty())
                type(receipt, "NumarC", number);
            click(receipt, "OperButP");
        });
    }

    void addFile(TGospodarii& w, const QString& name, const QString& code, const QString& kind)
    {
        // Turned to each time because addBuilding leaves the window on another page.
        turnTo(w, "Identificare");
        through<TAddGosF>(w, "AddROLB", [&](TAddGosF& file) {
            type(file, "CapGosp", name);
            type(file, "CNP1", code);
            choose(file, "TipEd", kind);
            click(file, "BitBtn1");
        });
    }

    // The caller fills in what sets the building apart, and the dates common to all are added
    // afterwards. Saving does not change the debt yet: the message asks for the assessment, which
    // registerAndAssess runs once for the whole town.
    void addBuilding(TGospodarii& w, const std::function<void(TCladAddF&)>& fill)
    {
        turnTo(w, "cladiri");
        through<TCladAddF>(w, "CladAdd", [&](TCladAddF& building) {
            fill(building);
            type(building, "DataDob", "01.06.2025");
            type(building, "DataIn", "01.06.2025");
            click(building, "MBut1");
        });
        EXPECT_THAT(clerk.said(), HasSubstr("Trebuie sa Adaugati ROL-ul la plata!"));
    }

    // There is no save button here: leaving the page with unsaved data raises the question, and
    // the answer Da stores the hectares. The answer must therefore be queued before the page is
    // turned.
    void addArableLand(TGospodarii& w, const QString& hectares)
    {
        turnTo(w, "extravilan");
        type(w, "EC1ZA", hectares);
        clerk.answer("Date nememorate", Raspuns::Da);
        turnTo(w, "Identificare");
        clerk.said();
    }

    // Needs at least one opened document, as last() does not check for an empty list.
    std::string lastPaper() { return rtfText(office.opened.last()).toStdString(); }
    TForm3& main() { return *computer->main; }

    // Each step relies on the payments, the date and the logged-in user that the earlier ones
    // left, so a change in one amount shows up in later totals and in the final list of receipts.
    void setUpTheTownHall();
    void registerAndAssess();
    void collectBeforeTheFirstDeadline();
    void collectBetweenTheDeadlines();
    void collectLateOnASecondComputer();
    void pursueTheCompany();
    void closeTheDayAndCertify();
    void backUpAndRestore();

    Office office; // lends its clock and its note of opened documents; the program makes its own folder
    Clerk clerk;
    FakePrinter printer;
    const QString folder = office.scratch("Taxe");
    // Optional so that a test can close the program and start it again on the same folder.
    // Declared last, it is destroyed before the office, the clerk and the printer it works with.
    std::optional<Computer> computer;
};

void FiscalYear::setUpTheTownHall()
{
    computer->logIn("ADMIN", "123");
    EXPECT_THAT(clerk.said(), HasSubstr("PRIMA PORNIRE"));

    through<TForm4>(main(), "MButAdm", [&](TForm4& w) {
        type(w, "PrimariaLab", "COMUNA LUNCA");
        type(w, "LocalitateaLab", "LUNCA");
        type(w, "CUILab", "4280450");
        choose(w, "JudetulLab", "ARGES");
        // With the preview off, receipts go to the printer, where collectBeforeTheFirstDeadline
        // looks for its one job.
        setChecked(w, "PreviewC", false);
        through<TFAddUser>(w, "AddUserB", [](TFAddUser& user) {
            choose(user, "Gradul", "CASIER");
            // The empty second line leaves the password blank, which is why ANA later logs in
            // without one. The series "ab" and the number 100 come back on the first receipt as AB
            // 100.
            type(user, "Nume", "ana\n\n7\nab\n100\n");
        });
        through<TFClasificare>(w, "CoduriP", [&](TFClasificare& levies) {
            for (int tax = 0; tax < 4; ++tax) {
                clickRow(levies, "SMDBGrid2", tax);
                // Both places of the pattern take the row number, so row 2 gets the codes 07.2.1
                // and 07.2.2 and no two taxes share a code.
                keysThrough<TFAddCODCL>(levies, "ModBut", QString("07.%1.1\n07.%1.2\n").arg(tax));
            }
        });
        turnTo(w, "zonelor");
        keysThrough<TAddZonaF>(w, "AddBut", "lunca\n\n\n");
        turnTo(w, "cladiri");
        // This 1 % is the rate that turns the company's 250,000 lei into a tax of 2500.
        type(w, "CotaCNPJ", "1");
        click(w, "SaveB");
    });
}

void FiscalYear::registerAndAssess()
{
    through<TGospodarii>(main(), "MButGosp", [&](TGospodarii& w) {
        // 100 mp at 1606 lei, times 1.10 for zone A of a village, at 0.1 %: 177 lei. 2 ha at 40: 80 lei.
        addFile(w, "pop ion", "1800101221144", "FIZICA");
        addBuilding(w, [](TCladAddF& house) {
            type(house, "SuprafD1", "100");
            type(house, "Anul1", "1990");
        });
        addArableLand(w, "2");

        // 5 ha at 40: 200 lei.
        addFile(w, "rus maria", "2790613235411", "FIZICA");
        addArableLand(w, "5");

        // 250,000 lei at 1 %: 2500 lei.
        addFile(w, "sc agro srl", "14399840", "JURIDICA");
        addBuilding(w, [](TCladAddF& hall) {
            choose(hall, "TipC1", "NEREZIDENTIALA");
            type(hall, "DataEval4", "10.05.2025");
            type(hall, "ValoareN4", "250000");
        });

        // One assessment covers the three files, and the message must count exactly that many.
        clerk.answer("toate pozitiile", Raspuns::Da);
        click(w, "AddAllPlataB");
        EXPECT_THAT(clerk.said(), HasSubstr("3 ROL-uri"));
    });
}

void FiscalYear::collectBeforeTheFirstDeadline()
{
    computer->logIn("ANA");
    atTheDesk(*computer, "pop", [&](TGospodarieF& desk) {
        // The bonus is a tenth, rounded down on the house: 17.7 becomes 17. That leaves 160 for
        // the house and 72 for the land.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "232"); // 177 - 17 + 80 - 8, with the bonus
        typeAmount(desk, impozitCladiri, "160");
        // 72 is due on the land, so 122 leaves a credit of 50. The receipt shows 160 + 122 = 282,
        // and the desk then shows -50.
        typeAmount(desk, impozitExtravilan, "122"); // 50 too much
        post(desk);
        EXPECT_EQ(textOf(desk, "TotPlata1"), "-50");
    });
    // Checked with an assertion because the next line indexes the first job. One receipt is
    // printed although it pays two taxes.
    ASSERT_EQ(printer.jobs.size(), 1U);
    EXPECT_THAT(reportText(printer.jobs[0].report).toStdString(),
                AllOf(HasSubstr("COMUNA LUNCA"), HasSubstr("POP ION"), HasSubstr("|282|")));
}

void FiscalYear::collectBetweenTheDeadlines()
{
    office.setToday({2027, 5, 10});
    atTheDesk(*computer, "rus", [&](TGospodarieF& desk) {
        // Of the 200 lei, the first half is late by two months at 1 %: 100 + 2 + 100 = 202.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "202"); // two months on the first 100 lei
        typeAmount(desk, impozitExtravilan, "202");
        post(desk);

        // She meant to pay only the first instalment.
        through<TFIstoricChit>(desk, "IstClickB", [&](TFIstoricChit& history) {
            // The cancelled receipt keeps its number: the last list shows AB 101 with 0, and the
            // next payment becomes AB 102.
            clerk.answer("Anulati chitanta", Raspuns::Da);
            click(history, "AnulChitB");
            EXPECT_THAT(clerk.said(), HasSubstr("a fost anulata"));
        });
        // Paying 102 settles the first half with its 2 lei and leaves the second half of 100.
        typeAmount(desk, impozitExtravilan, "102");
        post(desk);
        EXPECT_EQ(textOf(desk, "TotPlata1"), "100");
    });
    atTheDesk(*computer, "pop", [&](TGospodarieF& desk) {
        // A negative amount gives the credit back, and the balance goes from -50 to 0.
        typeAmount(desk, impozitExtravilan, "-50");
        post(desk, "DISPOZITIE DE PLATA", "1");
        EXPECT_EQ(textOf(desk, "TotPlata1"), "0");
    });
}

void FiscalYear::collectLateOnASecondComputer()
{
    office.setToday({2027, 10, 15});
    // Points the next start at the first computer's data, so that both work on the same accounts.
    // The setting is cleared as soon as the second one is running, so that later starts do not
    // pick it up.
    os::ScrieReg(IdEditie, "SERVER", computer->session.folders.CaleDate);
    Computer second(office.scratch("Ghiseu"));
    os::ScrieReg(IdEditie, "SERVER", {});

    second.logIn("ANA");
    atTheDesk(second, "rus", [&](TGospodarieF& desk) {
        typeAmount(desk, impozitExtravilan, "101"); // a month on the second 100 lei
        post(desk);
    });
    // The first computer has been open all along and must still see the 101 lei just taken on the
    // other one.
    atTheDesk(*computer, "rus", [](TGospodarieF& desk) { EXPECT_EQ(textOf(desk, "TotPlata1"), "0"); });
}

void FiscalYear::pursueTheCompany()
{
    // The login lasts into the next steps; backUpAndRestore depends on it, since its menu entry is
    // not offered to a CASIER.
    computer->logIn("ADMIN", "123");
    atTheDesk(*computer, "sc agro", [&](TGospodarieF& desk) {
        // 7 % of 1250 is 87.5, rounded up to 88, and 1 % is 12.5, rounded up to 13: 1250 + 88 +
        // 1250 + 13 = 2601.
        EXPECT_EQ(textOf(desk, "TotPlata1"), "2601"); // 1250 + 7 %, rounded up to 88, and 1250 + 13
        // Exactly the first half with its surcharge, 1250 + 88. What remains is 1250 + 13 = 1263,
        // the total that the summons and the garnishment must both name.
        typeAmount(desk, impozitCladiri, "1338");
        post(desk, "VIRAMENT", "55");

        through<TAddInstiintari>(desk, "Somatii", [&](TAddInstiintari& summonses) {
            clerk.expect<TAddInsF>([](TAddInsF& number) { typeKeys(number, "\n\n"); });
            through<TSomConfirm>(summonses, "AddInsB", [](TSomConfirm& sums) { click(sums, "MemoBut"); });
        });
        EXPECT_THAT(lastPaper(), AllOf(HasSubstr("SC AGRO SRL"), HasSubstr("TOTAL|0|1250|13|1263|")));

        through<TPopriri>(desk, "Popriri", [&](TPopriri& garnishments) {
            keysThrough<TAddNrTitlu>(garnishments, "AddBut", "1\n\n\nbanca noua\nPiata Mare\n");
        });
        EXPECT_THAT(lastPaper(), AllOf(HasSubstr("BANCA NOUA"), HasSubstr("TOTAL:||1263|")));
    });
}

void FiscalYear::closeTheDayAndCertify()
{
    through<TFRegCasa>(main(), "MButCasa", [](TFRegCasa& cash) {
        // The transfer never was in the till: 282 + 102 - 50 before today, and 101 today.
        EXPECT_EQ(textOf(cash, "Label1"), "Sold precedent : 334");
        // 334 + 101 = 435. The cancelled receipt of 202 lei counts in neither figure.
        EXPECT_EQ(textOf(cash, "Label3"), "De reportat : 435");
    });

    atTheDesk(*computer, "pop", [&](TGospodarieF& desk) {
        through<TCFiscDet>(desk, "CertifBut", [](TCFiscDet& request) { click(request, "MemoBut"); });
    });
    EXPECT_THAT(lastPaper(), AllOf(HasSubstr("POP ION"), HasSubstr("1800101221144")));
    EXPECT_THAT(leftoverMarkers(rtfText(office.opened.last())), testing::IsEmpty());
}

void FiscalYear::backUpAndRestore()
{
    const QString archive = office.scratch("an.zmr");
    clerk.pick({archive});
    through<TForm21>(main(), "SalvareRestaurareBazadedate1", [](TForm21& w) { click(w, "Button2"); });
    EXPECT_THAT(clerk.said(), HasSubstr("succes"));

    // A receipt made after the backup is not in it.
    atTheDesk(*computer, "sc agro", [&](TGospodarieF& desk) {
        // Pays the rest of the debt, so the desk would show 0 if the restore left this payment in
        // place.
        typeAmount(desk, impozitCladiri, "1263");
        post(desk, "VIRAMENT", "56");
    });
    clerk.pick({archive});
    clerk.answer("Continuam operatiunea?", Raspuns::Da);
    through<TForm21>(main(), "SalvareRestaurareBazadedate1", [](TForm21& w) { click(w, "LoadB"); });
    EXPECT_THAT(clerk.said(), HasSubstr("Restaurare incheiata cu succes"));

    // Builds the program again on the same folder, so the 1263 lei checked next are read from the
    // restored files and not from what the old one held in memory.
    computer.emplace(folder);
    computer->logIn("ADMIN", "123");
    atTheDesk(*computer, "sc agro", [](TGospodarieF& desk) { EXPECT_EQ(textOf(desk, "TotPlata1"), "1263"); });
}

TEST_F(FiscalYear, FromTheFirstLoginToTheRestoredBackup)
{
    setUpTheTownHall();
    registerAndAssess();
    collectBeforeTheFirstDeadline();
    collectBetweenTheDeadlines();
    collectLateOnASecondComputer();
    pursueTheCompany();
    closeTheDayAndCertify();
    backUpAndRestore();

    // Receipt 100 gives two lines because it paid two taxes, and transfer 56 is missing because it
    // was made after the backup. The second computer's receipt, 103, continues the same series.
    std::vector<QString> receipts;
    for (const Chitante& line : ReadTransaction(computer->session.db).all<Chitante>())
        receipts.push_back(
            QString("%1 %2 %3: %4")
                .arg(line.TIP, line.SERIA.trimmed(), QString::number(line.NR), line.TOTAL.toString()));
    EXPECT_THAT(receipts, ElementsAre("C AB 100: 160", "C AB 100: 122", "C AB 101: 0", "C AB 102: 102",
                                      "D - 1: -50", "C AB 103: 101", "V O.P. 55: 1338"));
}

/// A rate typed by hand into Zumiro.set is not taken for the council's in silence: the start and
/// each assessment ask what the administration window asks, and NU is under Enter.
TEST_F(FiscalYear, ARateOutsideItsLegalIntervalIsAskedAboutAtTheStartAndBeforeTheAssessment)
{
    setUpTheTownHall();
    registerAndAssess();
    // Written straight to the stored settings, past the administration window, while the
    // assessment already made still stands at the old rate.
    ScrieSet(computer->session.db, serverSection, "COTACRPF", "9.9");
    const std::string outside = "Cota CotaCRPF nu se incadreaza in intervalul legal 0.08% - 0.2% !";
    const QString question = QString::fromStdString(outside) + "\nContinuam asa?";
    // The clerk fails the test if the question does not come, or comes again.
    const auto startAgain = [&](std::optional<Raspuns> answer) {
        computer.reset();
        if (answer)
            clerk.answer(question, *answer);
        else
            clerk.answerWithEnter(question);
        computer.emplace(folder);
        computer->logIn("ADMIN", "123");
    };
    // Runs the queued answers inside the register window just before the click, and returns what
    // was said so that the caller can tell a refusal from a count of files.
    const auto assessTheTown = [&](const std::function<void()>& answers) {
        through<TGospodarii>(main(), "MButGosp", [&](TGospodarii& w) {
            answers();
            click(w, "AddAllPlataB");
        });
        return clerk.said();
    };
    // Builds the answers for one assessment: yes to the whole town, then the given reply about the
    // rate, or Enter if there is none. The reply is captured by copy, as the parameter is gone
    // when the result is called.
    const auto confirmed = [&](std::optional<Raspuns> answer) {
        return [this, answer, &question] {
            clerk.answer("toate pozitiile", Raspuns::Da);
            if (answer)
                clerk.answer(question, *answer);
            else
                clerk.answerWithEnter(question);
        };
    };
    // 100 mp at 1606 lei, times 1.10 for zone A of a village, is 176,660 lei: 177 lei at 0.1 %.
    const auto houseTax = [&] {
        // Looks for the buildings tax of the first file, POP ION. A missing line gives -1, which
        // cannot be confused with a real tax.
        for (const Datorii& line : ReadTransaction(computer->session.db).all<Datorii>()) {
            if (line.IDGOS == 1 && line.GRUPA == impozitCladiri)
                return line.SUMA;
        }
        return Lei(-1);
    };
    ASSERT_EQ(houseTax(), 177);

    // Refused before it is confirmed.
    startAgain(std::nullopt);
    // No answers are queued: after NU at the start the assessment is refused without asking, and
    // the message names the value, the file and the key to correct.
    EXPECT_THAT(assessTheTown([] {}),
                HasSubstr("= \"9.9\" (Zumiro.set, COTACRPF): " + outside + " (raspuns NU la pornire)"));
    EXPECT_EQ(houseTax(), 177);

    // Accepting the rate at the start does not cover the assessment, which asks again. Enter there
    // leaves the tax at 177, and only Da applies the new rate.
    startAgain(Raspuns::Da);
    EXPECT_THAT(assessTheTown(confirmed(std::nullopt)), testing::Not(HasSubstr("ROL-uri")));
    EXPECT_EQ(houseTax(), 177);
    EXPECT_THAT(assessTheTown(confirmed(Raspuns::Da)), HasSubstr("Au fost adaugate la plata 3 ROL-uri"));
    // 176,660 lei at 9.9 % is 17,489.34, rounded to 17,489.
    EXPECT_EQ(houseTax(), 17'489); // at 9.9 %
}

} // namespace
} // namespace zumiro::test
