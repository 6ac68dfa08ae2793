/*
 * Works the backup window, the remote copy window and the backup at closing through a scripted
 * clerk, with a fake service and a fake keyring in place of the real ones. Answers, file choices
 * and service responses are queued first; then a window is opened and its buttons are pressed. The
 * outcome is read from what the clerk was told, from the requests that the service recorded and
 * from the files and records in the test's own office folders. A successful restore makes the
 * window calls return true, while saving returns false.
 */
#include "core/rules/password.h"
#include "core/store/backup/data_backup.h"
#include "core/store/login.h"
#include "core/store/settings_file.h"
#include "core/store/users_file.h"
#include "core/ui/backup/backup_window.h"
#include "core/ui/backup/remote_copy_window.h"
#include "core/ui/backup/remote_dialogs.h"
#include "platform/base/error.h"
#include "platform/os/secret_store.h"
#include "tests/core/backup/fake_service.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

#include <QTimer>

namespace zumiro {
namespace {

using namespace test;
using testing::HasSubstr;

// Installs itself as the program's secret store for as long as it lives and must be taken out
// again before it is gone, as the program holds a plain pointer to it.
struct FakeKeyring : os::SecretStore {
    FakeKeyring() { os::setSecretStore(this); }
    ~FakeKeyring() override { os::setSecretStore(nullptr); }

    QString protect(const QString& name, const QString& secret) override
    {
        // The name itself serves as the token, so a second secret under the same name replaces the
        // first. An unknown token reveals an empty text.
        return secrets.insert(name, secret).key();
    }
    QString reveal(const QString& token) override { return secrets.value(token); }
    void forget(const QString& token) override { secrets.remove(token); }

    QMap<QString, QString> secrets;
};

class BackupWindows : public testing::Test {
protected:
    // Opens the backup window, presses one button in it and returns the window's result. Whatever
    // the button asks for must already be queued on the clerk.
    bool pressInBackupWindow(const QString& button)
    {
        clerk.expect<TForm21>([&](TForm21& window) { click(window, button); });
        return desktop.window<TForm21>().ArataSalvare();
    }

    // With an archive path the window sends that archive once the login succeeds; without one it
    // stays open for the script to work in.
    bool inRemoteWindow(const std::function<void(TNetF&)>& script, const QString& archivePath = {})
    {
        clerk.expect<TNetF>(script);
        return desktop.window<TNetF>().ArataCopieDistanta(archivePath);
    }

    // The response is queued before the click that sends the request. The default one accepts the
    // password and needs no confirmation code.
    void logIn(TNetF& window, const QByteArray& response = "/CODCONF DA\r\n/DATAIN 01.02.2026")
    {
        service.respond(response);
        type(window, "Email", "taxe@comuna.ro");
        type(window, "Pass", "secret");
        click(window, "LoginB");
    }

    /// The service's table of two archives, the first with this id.
    QByteArray stocWith(const char* id)
    {
        os::makeFolder(office.scratch("service"));
        Database db(office.scratch("service"));
        WriteTransaction tx(db);
        dbase::Table& table = tx.createTable("Stoc.dbf", {dbase::Field::text("IDSTOC", 5),
                                                          dbase::Field::number("DATAORA", 11, 6),
                                                          dbase::Field::text("OBS", 6)});
        // Records are appended as raw text, and the space in front marks a record that is not
        // deleted. DATAORA counts days from 30.12.1899: 46433 is 15.02.2027, and 0.604363 of a day
        // is 52217 seconds when rounded, 14:30:17.
        table.append(' ' + QByteArray(id).rightJustified(5) + " 46433.604363prima ");
        table.append("    12 46434.000000a doua");
        tx.commit();
        return os::readFile(office.scratch("service/Stoc.dbf"));
    }

    // The order of these members matters: folders, archive, service and desktop are all made from
    // office, so it has to come first and go last.
    Office office;
    const Folders& folders = office.session.folders;
    const QString archive = office.scratch("a.zmr");
    FakeKeyring keyring;
    FakeService service{folders};
    Desktop desktop{office.session};
    Clerk clerk;
};

TEST_F(BackupWindows, SavesOverAnArchiveAndRestoresFromIt)
{
    // The data folder is recognised although its path is given in capitals.
    clerk.pick({folders.CaleDate.toUpper() + "/a.zmr"});
    pressInBackupWindow("Button2");
    EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti salva aici!"));

    os::writeFile(archive, "not an archive");
    office.add(Gospodar{.IDGOS = 1});
    clerk.answerWithEnter("se sterg datele curente");
    EXPECT_FALSE(pressInBackupWindow("LoadB")) << "Enter gives NU, and no archive is asked for";
    // Agrees to the loss of the current data and picks the archive, in the order in which the
    // window asks.
    const auto restore = [&] {
        clerk.answer("Continuam operatiunea?", Raspuns::Da);
        clerk.pick({archive});
        return pressInBackupWindow("LoadB");
    };
    EXPECT_FALSE(restore());
    EXPECT_THAT(clerk.said(), HasSubstr("Restaurare esuata!"));
    os::writeFile(archive, QByteArray(4, 0)); // sound, but of no files
    EXPECT_FALSE(restore());
    EXPECT_THAT(clerk.said(), HasSubstr("Restaurare esuata!\nArhiva a.zmr este deteriorata!"));

    // The file at this path is still the four zero bytes, so the save asks whether to replace it.
    // The archive that takes its place holds one Gospodar.
    clerk.pick({archive});
    clerk.answer("Vreti sa inlocuiti salvarea", Raspuns::Da);
    clerk.answer("si pe Server?", Raspuns::Nu);
    EXPECT_FALSE(pressInBackupWindow("Button2"));
    EXPECT_THAT(clerk.said(), HasSubstr("Salvare incheiata cu succes !"));

    office.add(Gospodar{.IDGOS = 2});
    // The restore is stopped on its way, and both records are still there afterwards. When it is
    // let through, the second one disappears, because it was added after the save.
    clerk.stopProgress();
    EXPECT_FALSE(restore());
    EXPECT_THAT(clerk.said(), HasSubstr("Restaurare esuata!\nOperatiunea a fost oprita!"));
    EXPECT_EQ(office.all<Gospodar>().size(), 2u);
    clerk.stopProgress(false);
    EXPECT_TRUE(restore());
    EXPECT_THAT(clerk.said(), HasSubstr("Va rog sa porniti programul din nou !"));
    EXPECT_EQ(office.all<Gospodar>().size(), 1u);
}

/// An operator may restore, but gets no level by it: the folder's accounts stay unless the
/// administrator restores a backup that carries accounts of its own.
TEST_F(BackupWindows, ARestoreKeepsTheAccountsUnlessTheAdministratorBringsOthers)
{
    // Replaces the whole list of accounts, which is kept in the file s.mpg of the data folder.
    const auto holdUsers = [&](const std::vector<TUtilizator>& users) {
        WriteTransaction tx(office.db);
        saveUsers(tx, users);
        tx.commit();
    };
    const auto usersFile = [&] { return os::readFile(folders.CaleDate + "/s.mpg"); };
    Progress silentProgress;
    // In this archive OPERATOR is an administrator with the password ACASA, while the folder will
    // hold him with a lower level and the password ROL. Whichever password opens the account tells
    // whose accounts are in force.
    holdUsers({{.NUME = "ADMIN", .PAROLA = protectPassword("123"), .GRAD = Grad::Admin},
               {.NUME = "OPERATOR", .PAROLA = protectPassword("ACASA"), .GRAD = Grad::Admin}});
    const QString fromElsewhere = office.scratch("elsewhere.zmr");
    ASSERT_TRUE(CreeazaArhiva(office.session, fromElsewhere, silentProgress));
    // Without the file, the second archive is made with no accounts in it.
    QFile::remove(folders.CaleDate + "/s.mpg");
    const QString withoutUsers = office.scratch("without.zmr");
    ASSERT_TRUE(CreeazaArhiva(office.session, withoutUsers, silentProgress));

    holdUsers({{.NUME = "ADMIN", .PAROLA = protectPassword("PAROLA"), .GRAD = Grad::Admin},
               {.NUME = "OPERATOR", .PAROLA = protectPassword("ROL"), .GRAD = Grad::OperatorDeRol},
               {.NUME = "CASIER", .PAROLA = protectPassword("CASA"), .GRAD = Grad::Casier}});
    const QByteArray own = usersFile();
    const auto restore = [&](const TUtilizator& who, const QString& from) {
        office.session.UtilizatorCurent = who;
        clerk.answer("Continuam operatiunea?", Raspuns::Da);
        clerk.pick({from});
        EXPECT_TRUE(pressInBackupWindow("LoadB")) << from.toStdString();
        const std::string said = clerk.said();
        EXPECT_THAT(said, HasSubstr("Restaurare incheiata cu succes !"));
        return said;
    };
    // An operator restores both archives, and the accounts file stays the same to the byte,
    // whether the archive brings accounts or not.
    for (const QString& from : {fromElsewhere, withoutUsers}) {
        restore({.NUME = "OPERATOR", .GRAD = Grad::OperatorDeRol}, from);
        EXPECT_EQ(usersFile(), own) << from.toStdString();
        EXPECT_FALSE(VerificaUtilizator(office.db, "OPERATOR", "ACASA"));
        EXPECT_EQ(VerificaUtilizator(office.db, "OPERATOR", "ROL")->GRAD, Grad::OperatorDeRol);
    }
    // Another computer has the data open meanwhile, and is told of.
    Folders elsewhere = Folders::local(office.scratch("other"));
    // The other session has folders of its own and shares only the data folder, as a second
    // computer would.
    elsewhere.CaleDate = folders.CaleDate;
    Session other(elsewhere);
    holdDataInUse(other);
    EXPECT_THAT(restore({.NUME = "ADMIN", .GRAD = Grad::Admin}, withoutUsers),
                HasSubstr("Datele sunt deschise si pe un alt calculator: acolo nu se mai scrie "
                          "nimic, porniti programul din nou si pe acela!"));
    EXPECT_EQ(usersFile(), own);
    // Gives up the other session's hold on the data before the last restore.
    other.dataInUse.reset();
    restore({.NUME = "ADMIN", .GRAD = Grad::Admin}, fromElsewhere);
    EXPECT_EQ(VerificaUtilizator(office.db, "OPERATOR", "ACASA")->GRAD, Grad::Admin);
    // The administrator's restore replaces the list and does not merge it: CASIER was not in the
    // archive, so he is gone.
    EXPECT_FALSE(VerificaUtilizator(office.db, "CASIER", "CASA"));
}

TEST_F(BackupWindows, AtCloseTheDaysArchiveIsWrittenAndSent)
{
    const QString folder = office.scratch("Salvari");
    os::makeFolder(folder);
    // The first archive of the day has the number 0, so the one written at closing gets 1.
    os::writeFile(folder + "/15022027_0.zmr", "this morning's");
    clerk.answer("si pe Server?", Raspuns::Da);
    clerk.expect<TNetF>([&](TNetF& window) {
        logIn(window);
        // After the login the window sends the archive and closes without another click.
        EXPECT_FALSE(window.isVisible());
    });
    backUpAtClose(desktop, folder);
    const QByteArray written = os::readFile(folder + "/15022027_1.zmr");
    // Request 0 was the login. The upload announces the size of the file just written, and the
    // same bytes follow the end line.
    EXPECT_EQ(service.requests.value(1), "/PUT_FILE Salvare la inchiderea programului.\r\n#ATTACH Srv : " +
                                             QByteArray::number(written.size()) + "\r\n/END\r\n" + written);

    // The path leads through a file, so the folder cannot be made.
    backUpAtClose(desktop, folder + "/15022027_0.zmr/not a folder");
    EXPECT_THAT(clerk.said(), HasSubstr("Eroare la salvare!"));

    // A folder chosen before such folders were refused: the next restore would empty it.
    backUpAtClose(desktop, folders.DataBAK());
    EXPECT_THAT(clerk.said(), HasSubstr("Eroare la salvare!\nNu puteti salva aici!"));
    // The refusal comes before anything is created.
    EXPECT_FALSE(os::exists(folders.DataBAK()));
}

/// Links to the folders that the program empties, one of them to a DataBAK not made yet, and one to
/// a folder of the clerk's own. The program works in a folder of the test's own.
struct LinkedFolders : BackupWindows {
    LinkedFolders()
    {
        writeLocalSetting(folders, "CONST", "AdresaWebServer", "");
        os::makeFolder(working);
        // A relative path would land in this folder, which lets the tests look for stray files
        // there.
        QDir::setCurrent(working);
        os::makeFolder(links);
        os::makeFolder(office.scratch("altele"));
        QFile::link(folders.CaleDate, links + "/date");
        QFile::link(folders.CaleTemp, links + "/temp");
        QFile::link(folders.DataBAK(), links + "/bak");
        // A link to a link, so the real folder is two steps away.
        QFile::link(links + "/date", links + "/prin alta");
        QFile::link(office.scratch("altele"), links + "/altele");
    }

    // Leaves the working folder before the base class removes the office folders that contain it.
    ~LinkedFolders() override { QDir::setCurrent(before); }

    // Members are initialised before the constructor's body runs, so this still holds the folder
    // from before the change.
    const QString before = QDir::currentPath();
    const QString working = office.scratch("de lucru");
    const QString links = office.scratch("legaturi");
};

// The refusal for every folder that the program empties or replaces, whether it is named directly
// or reached through a link.
constexpr const char* emptied = "Nu puteti salva aici!\nProgramul goleste sau inlocuieste acest director.";

TEST_F(LinkedFolders, TheBackupAtCloseGoesOnlyWhereItStays)
{
    // The folders themselves do not exist yet, so the decision has to come from the nearest part
    // of the path that does, links followed. A relative path is refused for lacking a disc, even
    // where it would lead somewhere harmless.
    const struct {
        QString folder;
        /// Empty when the archive is written there.
        std::string refusal;
        /// Where it would have landed.
        QString landing;
    } cases[] = {
        {links + "/date/Salvari2", emptied, folders.CaleDate + "/Salvari2"},
        {links + "/temp/S", emptied, folders.CaleTemp + "/S"},
        {links + "/bak/S", emptied, folders.DataBAK() + "/S"},
        {links + "/prin alta/2027/S", emptied, folders.CaleDate + "/2027/S"},
        {"Data", "Nu puteti salva aici!\nCalea nu este completa: lipseste discul.", working + "/Data"},
        {links + "/altele/2027/S", "", office.scratch("altele/2027/S")},
        {office.scratch("Salvari noi/2027"), "", office.scratch("Salvari noi/2027")},
    };
    for (const auto& [folder, refusal, landing] : cases) {
        backUpAtClose(desktop, folder);
        // Looked for at the real place and not through the link, so a write that went astray would
        // be seen.
        const bool written = os::exists(landing + "/15022027_0.zmr");
        if (refusal.empty()) {
            EXPECT_EQ(clerk.said(), "") << folder.toStdString();
            EXPECT_TRUE(written) << folder.toStdString();
        } else {
            EXPECT_EQ(clerk.said(), "Eroare: Salvare automata: Eroare la salvare!\n" + refusal + "\n")
                << folder.toStdString();
            // A refusal must leave no empty folder behind either.
            EXPECT_FALSE(written || os::exists(landing)) << folder.toStdString();
        }
    }
    EXPECT_FALSE(os::exists(folders.DataBAK()));
}

TEST_F(LinkedFolders, TheSaveRefusesTheFoldersThatTheProgramEmpties)
{
    // Here the clerk picks a file, not a folder. The last case shows that a link as such is no
    // obstacle: it leads to a folder of the clerk's own, and the archive is written there.
    const struct {
        QString path;
        std::string said;
    } cases[] = {
        {folders.CaleTemp + "/a.zmr", emptied},
        {folders.CaleDate.toUpper() + "/a.zmr", emptied},
        {links + "/temp/a.zmr", emptied},
        {links + "/bak/a.zmr", emptied},
        {links + "/prin alta/a.zmr", emptied},
        {"a.zmr", "Nu puteti salva aici!\nCalea nu este completa: lipseste discul."},
        {links + "/altele/a.zmr", "Salvare incheiata cu succes !"},
    };
    for (const auto& [path, said] : cases) {
        clerk.pick({path});
        pressInBackupWindow("Button2");
        EXPECT_THAT(clerk.said(), HasSubstr(said)) << path.toStdString();
    }
    // Checked after the whole loop, so none of the refused saves may have left a file in these
    // places.
    EXPECT_FALSE(os::exists(folders.CaleTemp + "/a.zmr") || os::exists(folders.DataBAK()) ||
                 os::exists(working + "/a.zmr"));
    EXPECT_TRUE(os::exists(office.scratch("altele/a.zmr")));
}

TEST_F(BackupWindows, WithoutAServiceNothingIsOfferedAndTheCauseIsSaid)
{
    writeLocalSetting(folders, "CONST", "AdresaWebServer", "");
    const QString folder = office.scratch("Salvari");
    os::makeFolder(folder);
    // No answer is queued for the question about the server, since it must not be asked here.
    backUpAtClose(desktop, folder);
    EXPECT_TRUE(os::exists(folder + "/15022027_0.zmr"));

    clerk.pick({archive});
    EXPECT_FALSE(pressInBackupWindow("Button2"));
    // The whole text is compared: the success is told and nothing is added about a remote copy.
    EXPECT_EQ(clerk.said(), "Informatie: Informatie: Salvare incheiata cu succes !\n");

    clerk.expect<TForm21>([&](TForm21& window) {
        click(window, "ServBut");
        EXPECT_EQ(clerk.said(), std::string("Eroare: Copie la Distanta: ") + noRemoteService + "\n");
        // The failure leaves the backup window open, so the clerk can still save locally.
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_FALSE(desktop.window<TForm21>().ArataSalvare());
}

TEST_F(BackupWindows, ANewAccountIsCheckedMailedAndVerified)
{
    inRemoteWindow([&](TNetF& window) {
        // The address is checked before the password, and both refusals happen before anything is
        // sent.
        click(window, "LoginB");
        EXPECT_EQ(clerk.balloon(), "Email: Email incorect!!");
        type(window, "Email", "taxe@comuna.ro");
        click(window, "LoginB");
        EXPECT_EQ(clerk.balloon(), "Pass: Lipseste parola!!");

        logIn(window, "/PASS NO");
        EXPECT_THAT(clerk.said(), HasSubstr("Parola este incorecta!"));
        service.respond("/MSG_DLG Parola a fost trimisa.");
        click(window, "SendPassB");
        EXPECT_THAT(clerk.said(), HasSubstr("Parola a fost trimisa."));

        logIn(window, "/CODCONF NO\r\n/DATAIN 01.02.2026");
        EXPECT_EQ(textOf(window, "DataInL"), "01.02.2026");
        // The keys go to the window without naming a field, so the code field must already have
        // the focus. Seven digits are one too many, and the code is refused without asking the
        // service.
        typeKeys(window, "1234567\n");
        EXPECT_EQ(clerk.balloon(), "CodConf: Cod incorect!");
        type(window, "CodConf", "41\n");
        EXPECT_THAT(clerk.said(), HasSubstr("Codul introdus este incorect!"));
        service.respond("/CODCONF DA");
        type(window, "CodConf", "42\n");
        EXPECT_TRUE(isOffered(window, "SaveBut"));
    });
    // The whole conversation in order. The balloon refusals left no request, the codes are filled
    // with zeros to six digits, 41 becoming 000041, and the state is asked for anew after each
    // code.
    EXPECT_EQ(
        service.requests.join().replace("\r\n", "|"),
        "/INFO|/END|/EMAIL_PASS|/END|/INFO|/END|/CHECKCOD 000041|/INFO|/END|/CHECKCOD 000042|/INFO|/END|");
}

TEST_F(BackupWindows, AChangedPasswordIsUsedAndRememberedButNeverWritten)
{
    inRemoteWindow([&](TNetF& window) {
        setChecked(window, "MemoCheck");
        logIn(window);
        clerk.expect<TEditPassF>([&](TEditPassF& dialog) {
            // Blanks alone are no password. The one typed next is put in capitals and its two
            // spaces become one, so ALTA PAROLA is what gets sent.
            typeKeys(dialog, "  \n");
            EXPECT_EQ(clerk.balloon(), "PassN: Nu ati scris nicio parola!");
            type(dialog, "PassN", "alta  parola\n");
        });
        click(window, "PassChangeB");
        // A further request after the change shows that the new password is in use without another
        // login. No archives are listed, so there is nothing to load or delete.
        click(window, "LoadBut");
        EXPECT_FALSE(isOffered(window, "LoadSB") || isOffered(window, "DelSB"));
    });
    EXPECT_EQ(service.requests.value(1), "/SET_PASS ALTA PAROLA\r\n/END\r\n");
    EXPECT_TRUE(service.room.startsWith("ALTA PAROLA "));
    // The settings file is searched for the plain password, which may be kept in the secret store
    // alone.
    EXPECT_FALSE(os::readFile(folders.CaleProgram + "/Local.set").contains("ALTA PAROLA"));
    EXPECT_TRUE(QDir(folders.CaleTemp).isEmpty());

    inRemoteWindow([&](TNetF& window) {
        EXPECT_EQ(find<QLineEdit>(window, "Pass").text(), "ALTA PAROLA");
        // Logging in with the box cleared forgets both the password in the store and the address
        // in the window.
        setChecked(window, "MemoCheck", false);
        click(window, "LoginB");
    });
    EXPECT_TRUE(keyring.secrets.isEmpty());
    inRemoteWindow([](TNetF& window) { EXPECT_EQ(textOf(window, "Email"), ""); });
}

TEST_F(BackupWindows, SendsListsDeletesAndRestores)
{
    office.add(Gospodar{.IDGOS = 1});
    // The backup window opens the remote one, so two scripts are queued and the second runs inside
    // the click of the first.
    clerk.expect<TForm21>([](TForm21& window) { click(window, "ServBut"); });
    clerk.expect<TNetF>([&](TNetF& window) {
        logIn(window);
        // Enter on an empty comment is accepted, and three asterisks are sent in its place.
        clerk.expect<ArchiveCommentDialog>([](QWidget& dialog) { typeKeys(dialog, "\n"); });
        click(window, "SaveBut");
        const QByteArray request = service.requests.last();
        EXPECT_TRUE(request.startsWith("/PUT_FILE ***\r\n#ATTACH Srv : "));
        EXPECT_EQ(textOf(window, "Descr"), "Terminat.");
        // Added after the upload, so it must be gone once that upload is restored.
        office.add(Gospodar{.IDGOS = 2});

        // An id has to be a whole number. It becomes part of the commands sent later, so a table
        // with any other id is refused as a whole.
        for (const char* id : {"../x", "7.5"}) {
            service.respond("", "Stoc.dbf", stocWith(id));
            click(window, "LoadBut");
            EXPECT_THAT(clerk.said(), HasSubstr("Eroare")) << id;
        }
        // The table is found although its name comes back in capitals.
        service.respond("", "STOC.DBF", stocWith("7"));
        click(window, "LoadBut");
        EXPECT_THAT(gridRows(window, "Stoc"),
                    testing::ElementsAre("15.02.2027|14:30:17|prima", "16.02.2027|00:00:00|a doua"));
        // The first row is selected after loading, so 7 is deleted. The second row then takes its
        // place, and the load below asks for 12.
        clerk.answer("stergeti salvarea", Raspuns::Da);
        click(window, "DelSB");
        EXPECT_EQ(service.requests.last(), "/DEL 7\r\n/END\r\n");

        // Gives back the archive that was uploaded above: everything after the request's end line,
        // which is 6 bytes long.
        service.respond("", "12", request.mid(request.indexOf("/END\r\n") + 6));
        clerk.answer("inlocuim datele", Raspuns::Da);
        click(window, "LoadSB");
        EXPECT_EQ(service.requests.last(), "/GET_FILE 12\r\n/END\r\n");
    });
    // The true result of the remote window is passed on by the backup window that opened it.
    EXPECT_TRUE(desktop.window<TForm21>().ArataSalvare());
    EXPECT_THAT(clerk.said(), HasSubstr("Restaurare incheiata cu succes !"));
    EXPECT_EQ(office.all<Gospodar>().size(), 1u);
}

TEST_F(BackupWindows, AnUploadRefusedOrStoppedIsNoSuccess)
{
    // Any bytes will do, as the archive is only sent here and never unpacked.
    os::writeFile(archive, "archive");
    inRemoteWindow(
        [&](TNetF& window) {
            // Responses are used in the order in which they are queued, so this one answers the
            // login and the one given to logIn answers the upload.
            service.respond("/CODCONF DA");
            logIn(window, "/PASS NO"); // the answer to the upload
            EXPECT_THAT(clerk.said(), testing::AllOf(HasSubstr("Parola este incorecta!"),
                                                     HasSubstr("Salvarea nu s-a facut!")));

            service.fault = FakeService::Fault::NeverResponds;
            QTimer impatience;
            // The first login and the refused upload were requests 1 and 2, so the third is the
            // new login, which gets no response. Escape is pressed only when that request has gone
            // out and the window can take the key.
            impatience.callOnTimeout([&] {
                if (service.requests.size() == 3 && window.isVisible())
                    press(window, Qt::Key_Escape);
            });
            // Started before the click, because the click does not return while the window waits;
            // the timer fires inside that wait.
            impatience.start(10);
            click(window, "LoginB");
        },
        archive);
    EXPECT_THAT(clerk.said(), HasSubstr("Oprire fortata."));
}

} // namespace
} // namespace zumiro
