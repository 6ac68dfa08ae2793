/*
 * Tests the main window through its own controls: login, rights, the user's account, the history,
 * document templates, laws, closing and the keys. The tests log in, click an entry by its object
 * name, and compare what was said, opened or left in the data folder. Questions and dialogs are
 * served by answers queued before the action that raises them. Hooks such as backUpAtClose and
 * offerPreviousYear are replaced by small functions, so a test sees when they are called without
 * running the real work.
 */
#include "core/documents/templates.h"
#include "core/store/settings_file.h"
#include "core/store/users_file.h"
#include "core/ui/main/account_dialog.h"
#include "core/ui/main/history_window.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"
#include "tests/app/program.h"

#include <QTimer>

namespace zumiro {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct MainWindow : testing::Test, Program {
    QString dataFile(const QString& name) const { return session.folders.CaleDate + '/' + name; }
    // Needs both signs: the panel is on offer and the current user has a known level.
    bool loggedIn() const
    {
        return isOffered(main, "Panel1") && session.UtilizatorCurent.GRAD != Grad::Necunoscut;
    }
};

TEST_F(MainWindow, FirstLoginMakesTheAdministratorAndStillChecksThePassword)
{
    // Without s.mpg and without the PAROLAINITIALA setting there is no password to start from, so
    // the login must complain and must not create the file.
    os::removeFile(dataFile("s.mpg"));
    logIn("ADMIN", "ORICE");
    EXPECT_THAT(clerk.said(), HasSubstr("PAROLAINITIALA"));
    EXPECT_FALSE(os::exists(dataFile("s.mpg")));

    // The setting is in lower case, the message shows it as A48, and a48 is accepted further down,
    // so the case of the password does not matter.
    writeLocalSetting(session.folders, "CONST", "PAROLAINITIALA", "a48");
    logIn("ADMIN", "ORICE");
    EXPECT_THAT(clerk.said(), HasSubstr("PRIMA PORNIRE: Numele este ADMIN si parola este A48.\n"));
    // The attempt that announces the initial password was made with a wrong one, so it must not
    // let the user in.
    EXPECT_FALSE(loggedIn());
    EXPECT_EQ(textOf(main, "Parola"), "ORICE");
    screenshot(main, "TForm3-login");

    // Blanks around the name and its case are ignored: this logs in as ADMIN.
    logIn("  admin ", "a48");
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(main.windowTitle(), "Zumiro 2027 ver.1.0001  >> ADMIN");
    EXPECT_EQ(textOf(main, "Label1"), "15.02.2027");
    screenshot(main, "TForm3");

    // Once the register holds a taxpayer, losing s.mpg must not bring the initial password back on
    // screen, although the setting is still there.
    add(Gospodar{.IDGOS = 1});
    os::removeFile(dataFile("s.mpg"));
    logIn("ADMIN");
    EXPECT_THAT(clerk.said(), testing::AllOf(HasSubstr("PAROLAINITIALA"), Not(HasSubstr("A48"))));
}

TEST_F(MainWindow, TheLoginSaysWhenTodayIsNotOfTheYear)
{
    // One day before the fiscal year and one after it: both bring the warning, yet the login goes
    // through.
    for (const QDate today : {QDate(2026, 12, 30), QDate(2028, 1, 4)}) {
        setToday(today);
        logIn("CASIER");
        EXPECT_EQ(clerk.said(), "Atentie !: Anul fiscal 2027: Data de azi, " + dateText(today).toStdString() +
                                    ", nu este in anul fiscal 2027!\n"
                                    "Chitantele se pot opera numai cu date din 2027.\n");
        EXPECT_TRUE(loggedIn());
    }
    // The last day of the year still belongs to it, so nothing is said.
    setToday({2027, 12, 31});
    logIn("CASIER");
    EXPECT_EQ(clerk.said(), "");
}

TEST_F(MainWindow, EachLevelGetsItsRights)
{
    // The order matters: the nth sign in a rights string stands for the nth name here. For
    // OPERATOR, +++-- means that the first three are visible and Verificarebaze1 and
    // PreluarePelvoni2020 are not.
    const char* restricted[] = {"MButAdm", "MButGosp", "SalvareRestaurareBazadedate1", "Verificarebaze1",
                                "PreluarePelvoni2020"};
    const std::pair<const char*, const char*> cases[] = {
        {"CASIER", "-----"}, {"OPERATOR", "+++--"}, {"ADMIN", "+++++"}};
    for (const auto& [user, rights] : cases) {
        logIn(user);
        std::string shown;
        for (const char* name : restricted)
            shown += findObject(main, name).property("visible").toBool() ? '+' : '-';
        EXPECT_EQ(shown, rights) << user;
    }
}

TEST_F(MainWindow, OwnAccountTakesEffectAtOnceAndAtTheNextLogin)
{
    logIn("CASIER");
    // Two rounds in one session show that a password just changed can be changed again; DOI, the
    // last one, is what the later login needs.
    for (const QString password : {"UNU", "DOI"}) {
        clerk.expect<TForm5>([&](TForm5& w) {
            type(w, "Edit1", password + '\n');
            // The text alta differs from the password in Edit1, so the window refuses it with a
            // balloon and stays open. Typing the same password into Edit2 then lets it finish.
            typeKeys(w, "alta\nleg 7\n");
            EXPECT_THAT(clerk.balloon(), HasSubstr("Edit1: Parola nesetata"));
            type(w, "Edit2", password + "\n\n");
        });
        click("Contulmeu1");
        EXPECT_THAT(clerk.said(), HasSubstr("memorate cu succes"));
    }
    // The current user changes without a new login, and leg 7 is kept in capitals.
    EXPECT_EQ(session.UtilizatorCurent.LEGIT, "LEG 7");
    // No password is given here, which was enough before the change and must now fail.
    logIn("CASIER");
    EXPECT_FALSE(loggedIn());
    logIn("CASIER", "DOI");
    EXPECT_TRUE(loggedIn());

    // Removes the account behind the window's back, so that there is nothing left to save the
    // change to.
    WriteTransaction tx(db);
    deleteUser(tx, "CASIER");
    tx.commit();
    clerk.expect<TForm5>([](TForm5& w) { test::click(w, "MemoBut"); });
    click("Contulmeu1");
    EXPECT_THAT(clerk.said(), HasSubstr("nu pot fi memorate"));
}

TEST_F(MainWindow, HistoryShowsTheLogins)
{
    logIn("CASIER");
    // Removing Log.dbf after the first login separates the two histories. IstModGen then shows the
    // OPERATOR login alone, while IstModLocal still has the earlier ones, so it must not depend on
    // this file. Its ADMIN row dates from before the test body.
    os::removeFile(dataFile("Log.dbf"));
    logIn("OPERATOR");
    clerk.expect<TLogView>([](TLogView& w) {
        EXPECT_THAT(gridRows(w, "Istoric"), ElementsAre("15.02.2027|10:30:00|OPERATOR||Pornire program."));
    });
    click("IstModGen");
    clerk.expect<TLogView>([](TLogView& w) {
        EXPECT_THAT(gridColumn(w, "Istoric", "Nume operator"), ElementsAre("ADMIN", "CASIER", "OPERATOR"));
    });
    click("IstModLocal");
}

TEST_F(MainWindow, TemplatesAreOpenedAndRestoredOneAtATime)
{
    for (const EditableTemplate& editable : editableTemplates()) {
        // The known content makes it possible to tell later which copies were restored and which
        // were left alone.
        os::writeFile(dataFile(editable.name), "edited");
        click(QString("ModelEdit ") + editable.name);
        EXPECT_EQ(opened.takeLast(), dataFile(editable.name));
    }
    // A refusal leaves CFiscal4.rtf as edited, and the consent that follows must restore
    // CFiscalPJ.rtf and no other; the two reads at the end of this step check both.
    clerk.answer("modelul initial", Raspuns::Nu);
    click("RefaModel CFiscal4.rtf");
    clerk.answer("modelul initial", Raspuns::Da);
    click("RefaModel CFiscalPJ.rtf");
    EXPECT_THAT(clerk.said(), HasSubstr("reinitializat"));
    EXPECT_EQ(os::readFile(dataFile("CFiscalPJ.rtf")), templateBytes("CFiscalPJ.rtf"));
    EXPECT_EQ(os::readFile(dataFile("CFiscal4.rtf")), "edited");

    os::removeFile(dataFile("Aviz.rtf"));
    click("ModelEdit Aviz.rtf");
    EXPECT_TRUE(opened.isEmpty());
    clerk.answer("modelul initial", Raspuns::Da);
    click("RefaModel Aviz.rtf");
    EXPECT_THAT(clerk.said(), HasSubstr("in utilizare"));
}

TEST_F(MainWindow, ALawOpensOnlyWhenItIsCarried)
{
    click("LegeShow L239.pdf");
    // Whether the law is built in depends on the build, so either outcome is accepted as long as
    // it matches carriesTemplate. With nothing opened, value(0) gives an empty path and the
    // comparison fails without a crash.
    if (carriesTemplate("L239.pdf")) {
        EXPECT_EQ(os::readFile(opened.value(0)), templateBytes("L239.pdf"));
    } else {
        EXPECT_THAT(clerk.said(), HasSubstr("\"Legea 239 / 2025\" nu este inclus"));
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(MainWindow, ClosingAsksAndOffersTheBackupWhereThereIsAFolderForIt)
{
    int backups = 0;
    main.backUpAtClose = [&] { ++backups; };
    clerk.answer("inchideti programul", Raspuns::Nu);
    EXPECT_FALSE(main.close());

    // With a folder for backups set, closing asks about the copy, and that question has a third
    // answer, Renunt, which keeps the window open.
    settings.set("CaleSalvari", session.folders.CaleTemp);
    clerk.answer("copie la datele de azi", Raspuns::Renunt);
    EXPECT_FALSE(main.close());

    // Nu comes first on purpose: the counter is never reset, so it must read 0 after Nu and 1
    // after Da.
    for (const Raspuns answer : {Raspuns::Nu, Raspuns::Da}) {
        clerk.answer("copie la datele de azi", answer);
        // RuleazaPrincipal returns only once the window is closed, so the close is queued
        // beforehand and runs from inside its event loop.
        QTimer::singleShot(0, &main, &QWidget::close);
        main.RuleazaPrincipal();
        EXPECT_EQ(backups, answer == Raspuns::Da ? 1 : 0);
    }
}

TEST_F(MainWindow, ThePreviousYearIsOfferedToTheAdministratorAlone)
{
    // Ending the program stands in for a takeover that was accepted, which makes the call visible
    // as a hidden main window.
    main.offerPreviousYear = [&] { main.endProgram(); };
    logIn("OPERATOR");
    EXPECT_TRUE(main.isVisible());
    // The count is taken after the OPERATOR login. A login that ends in the takeover must not add
    // a row to the log.
    const auto logins = all<Log>().size();
    logIn("ADMIN");
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(all<Log>().size(), logins);
}

TEST_F(MainWindow, KeysAndTheAdministrationButtonNeedTheRightLogin)
{
    // A window with nothing bound, so that only these handlers run.
    main.hide();
    TForm3 bare(desktop);
    QStringList pressed;
    // The name is captured by value because the loop variable is gone by the time a handler runs.
    for (const char* name : {"MBut1", "MButAdm"})
        bare.bind(name, [&pressed, name] { pressed << name; });
    bare.show();

    // Before the login F1 must not reach MBut1; the same key works after it.
    press(bare, Qt::Key_F1);
    EXPECT_TRUE(pressed.isEmpty());
    typeKeys(bare, "operator\n\n");
    press(bare, Qt::Key_F1);
    // The window itself turns an operator away with a balloon, so the bound function is not called
    // and pressed holds MBut1 alone.
    test::click(bare, "MButAdm");
    EXPECT_EQ(clerk.balloon(), "MButAdm: Nu aveti treaba aici.");
    EXPECT_THAT(pressed, ElementsAre("MBut1"));

    press(bare, Qt::Key_F2);
    EXPECT_TRUE(find(bare, "PopupMenu2").isVisible());
}

} // namespace
} // namespace zumiro
