/*
 * Works the administration window through its widgets, as a user would, and checks the settings,
 * tables and folders that result. A test gives administer a script, which waits with the clerk
 * until the click on MButAdm opens the window. Dialogs, answers and folders to pick are likewise
 * announced to the clerk before the click that calls for them. Expectations inside a script look
 * at the open window, and those after it mostly at what was kept.
 */
#include "core/rules/taxes.h"
#include "core/store/chosen_folders.h"
#include "core/store/schema.h"
#include "core/store/settings_file.h"
#include "core/store/settings_store.h"
#include "core/store/users_file.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/admin/users_panel.h"
#include "core/ui/admin/zones_panel.h"
#include "core/ui/levy_nomenclator.h"
#include "platform/base/error.h"
#include "tests/app/program.h"

#include <QListWidget>
#include <QTest>

namespace zumiro {
namespace {

using test::choose;
using test::gridRows;
using test::textOf;
using test::type;
using testing::ElementsAre;
using testing::HasSubstr;

// Positions in ListView1, counted from 0. Buildings and Vehicles carry explicit numbers because
// sections without a name here lie before them.
enum Section { General, Zones, Heading, Buildings = 4, Vehicles = 6 };

// Clicks the middle of the item, on the viewport, as that is where a Qt item view receives the
// mouse. The events are then processed so that the section has changed before the next step.
void turnTo(TForm4& window, int section)
{
    auto& list = test::find<QListWidget>(window, "ListView1");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(section)).center());
    QCoreApplication::processEvents();
}

struct Administration : testing::Test, test::Program {
    void administer(std::function<void(TForm4&)> script)
    {
        // Registered before the click, which opens the window that the script is to work.
        clerk.expect<TForm4>(std::move(script));
        click("MButAdm");
    }

    /// Presses a button that opens a dialog, and works that.
    template <class Window>
    void through(QWidget& window, const QString& button, std::function<void(Window&)> script)
    {
        clerk.expect<Window>(std::move(script));
        test::click(window, button);
    }

    // Queues the answer first, because the question comes up during the click. Without another
    // choice the answer is DA.
    void answering(QWidget& window, const QString& button, const QString& question,
                   Raspuns answer = Raspuns::Da)
    {
        clerk.answer(question, answer);
        test::click(window, button);
    }

    void picking(QWidget& window, const QString& button, const QString& folder)
    {
        clerk.pick({folder});
        test::click(window, button);
    }

    // Reads from the database in a transaction of its own, so a test sees what is stored and not
    // what the window shows.
    std::vector<TUtilizator> users()
    {
        ReadTransaction tx(db);
        return loadUsers(tx);
    }
};

TEST_F(Administration, EverySettingCanBeEnteredAndIsThereAfterARestart)
{
    // Collects the same values as are typed into the window, as the measure for the comparison at
    // the end.
    Settings entered;
    administer([&](TForm4& w) {
        for (int section = 0; section < 12; ++section) {
            turnTo(w, section);
            test::screenshot(w, QString("TForm4-%1").arg(section, 2, 10, QChar('0')));
            for (const SettingKey& key : settingKeys()) {
                // All keys are tried in each section, and a key is entered where its field is
                // visible. One that is not entered keeps its default in `entered`, so the program
                // must have left it alone too.
                if (!test::find(w, key.name).isVisible() || key.kind > SettingKind::Switch)
                    continue;
                if (key.kind == SettingKind::Switch) {
                    entered.turn(key.name, true);
                    test::setChecked(w, key.name);
                } else if (key.kind == SettingKind::Choice) {
                    entered.set(key.name, key.choices[2]);
                    choose(w, key.name, key.choices[2]);
                } else {
                    // Gives a digit from 1 to 9 that depends on the name, so that mixed-up fields
                    // are likely to show: a remainder of 4 gives 5. The fixed seed keeps it the
                    // same in each run. The CotaC rates get 0.2 instead, which lies in the
                    // interval 0.2 to 1.3 that the next test shows for CotaCNPF, where a digit
                    // from 2 to 9 would not.
                    entered.set(key.name, key.name.startsWith("CotaC")
                                              ? "0.2"
                                              : QString::number(1 + qHash(key.name, 0) % 9));
                    type(w, key.name, entered.text(key.name));
                }
            }
        }
        test::click(w, "SaveB");
    });

    // A second session on the same folders stands for the restart. It knows only what was stored,
    // while `settings` shows what the running program took over.
    Session restarted(session.folders);
    IncarcaSetari(restarted);
    for (const SettingKey& key : settingKeys()) {
        EXPECT_EQ(settings.text(key.name), entered.text(key.name)) << key.name.toStdString();
        EXPECT_EQ(restarted.settings.text(key.name), entered.text(key.name)) << key.name.toStdString();
    }
}

TEST_F(Administration, ChecksBeforeSavingAndDropsWhatWasNotSaved)
{
    administer([&](TForm4& w) {
        // Enters a wrong value, leaves the section and saves, so the balloon has to name a field
        // that was not on view. The good value is then put back, or X where there was none, so
        // that the next refusal is due to the next field alone.
        const auto refuses = [&](int section, const QString& name, const QString& wrong,
                                 const std::string& problem) {
            turnTo(w, section);
            const QString good = textOf(w, name);
            type(w, name, wrong);
            turnTo(w, Zones);
            test::click(w, "SaveB");
            EXPECT_EQ(clerk.balloon(), name.toStdString() + ": " + problem);
            type(w, name, good.isEmpty() ? "X" : good);
        };
        refuses(Buildings, "EvalPJAni", "0.9", "Numar ani incorect!");
        // This value and the two below lie just past their limits: 100.5 over 100, 31 over 30, and
        // 41 characters over 40.
        refuses(Buildings, "MajHCL", "100.5", "Valoarea maxima este 100% !");
        refuses(Vehicles, "HiRed", "31", "Valoarea maxima este 30% !");
        refuses(General, "PrimarLab", QString(41, 'a'), "Textul poate avea cel mult 40 de caractere!");

        turnTo(w, Buildings);
        turnTo(w, Heading);
        type(w, "CotaCNPF", "1.5");
        // Enter alone must not accept 1.5, which is above the 1.3 allowed. The rate stays unsaved,
        // so Escape still asks about changes, and 0.4 is found afterwards.
        clerk.answerWithEnter("Cota CotaCNPF nu se incadreaza in intervalul legal 0.2% - 1.3% !");
        test::click(w, "SaveB");
        clerk.answer("Renuntati la ele?", Raspuns::Da);
        test::press(w, Qt::Key_Escape);
    });
    EXPECT_EQ(settings.text("CotaCNPF"), "0.4");

    // As if answered NU at the start: DA in the window lets the assessment use it again.
    settings.declinedRates.insert("CotaCNPF", "1.5");
    administer([&](TForm4& w) {
        EXPECT_EQ(textOf(w, "CotaCNPF"), "0.4");
        type(w, "CotaCNPF", "1.5");
        // Makes each write fail until the hook is taken off. The save that was answered with DA
        // then ends in an error, the window stays open, and the same question has to come again at
        // the second try.
        os::setFileHook([](os::FileOperation operation, const QString&) {
            if (operation == os::FileOperation::Write)
                throw Error("Disc plin!");
        });
        answering(w, "SaveB", "Cote H.C.L.");
        os::setFileHook({});
        EXPECT_THAT(clerk.said(), HasSubstr("Disc plin!"));
        answering(w, "SaveB", "Cote H.C.L.");
    });
    EXPECT_EQ(settings.text("CotaCNPF"), "1.5");
    // An empty text shows that the rate declined before is now accepted.
    EXPECT_EQ(unacceptedSettings(settings), "");
}

TEST_F(Administration, ARateThatCameDamagedMustBeCorrectedBeforeSaving)
{
    // Puts a rate with a decimal comma straight into the database, past the checks of the window.
    ScrieSet(db, serverSection, "COTACNPF", "0,2");
    administer([&](TForm4& w) {
        turnTo(w, Buildings);
        EXPECT_EQ(textOf(w, "CotaCNPF"), "0,2");
        test::click(w, "SaveB");
        EXPECT_EQ(clerk.balloon(), "CotaCNPF: Valoarea nu este un numar!");
        test::screenshot(w, "TForm4-damaged-rate");
        // The refused save must leave the stored text as it was, not replace it with a number of
        // its own.
        EXPECT_EQ(CitesteSet(db, serverSection, "COTACNPF"), "0,2");
        type(w, "CotaCNPF", "0.5");
        test::click(w, "SaveB");
    });
    EXPECT_EQ(settings.text("CotaCNPF"), "0.5");
    EXPECT_EQ(unacceptedSettings(settings), "");
}

TEST_F(Administration, KeepsOneZoneForEachLocality)
{
    administer([&](TForm4& w) {
        turnTo(w, Zones);
        test::click(w, "ModBut");
        EXPECT_EQ(clerk.balloon(), "ModBut: Nu aveti ce modifica!");
        // The choice made here goes into the zones added below, where it is the middle column.
        choose(w, "ComboBox2", "C");
        through<TAddZonaF>(w, "AddBut", [&](auto& zone) {
            test::click(zone, "MemoBut");
            EXPECT_EQ(clerk.balloon(), "TarlaEdit: Nu ati specificat localitatea!");
            // Small letters and a double space are typed, and \"VALEA MARE\" is expected in the
            // list.
            test::typeKeys(zone, "valea  mare\n\n\n");
        });
        through<TAddZonaF>(w, "AddBut", [&](auto& zone) {
            // Pressed before anything is typed, so the refusal shows that the dialog opens with a
            // locality already in the list.
            test::click(zone, "MemoBut");
            EXPECT_EQ(clerk.balloon(), "TarlaEdit: Localitatea specificat exista deja!");
            type(zone, "TarlaEdit", "brad\n\n\n");
        });
        // No row is clicked first: the change goes to BRAD, the zone just added, and so does the
        // deletion further down.
        through<TAddZonaF>(w, "ModBut", [&](auto& zone) {
            choose(zone, "RangBox", "V");
            test::click(zone, "MemoBut");
        });
        EXPECT_THAT(gridRows(w, "SMDBGrid1"), ElementsAre("BRAD|C|V", "VALEA MARE|C|IV"));
        answering(w, "DelBut", "stergeti localitatea?");
    });
    EXPECT_THAT(all<DefZone>(), ElementsAre(DefZone{1, "VALEA MARE", "C", "IV"}));
}

TEST_F(Administration, AddsChangesAndDeletesUsers)
{
    administer([&](TForm4& w) {
        through<TFAddUser>(w, "AddUserB", [&](auto& user) {
            EXPECT_FALSE(test::isOffered(user, "StergeParolaC"));
            // Refused in spite of the leading space and the small letters, so names are compared
            // after both are put right.
            type(user, "Nume", " admin");
            test::click(user, "MemoBut");
            EXPECT_EQ(clerk.balloon(), "Nume: Acest nume mai exista!");
            choose(user, "Gradul", "CASIER");
            // The parts fill name, rank, identity card, series and number in turn. The empty
            // second part leaves the rank at CASIER, chosen above.
            type(user, "Nume", "ana  pop\n\nl 7\nab\n120\n");
        });
        EXPECT_THAT(gridRows(w, "SMDBGrid2"), ElementsAre("ANA POP|CASIER|L 7|AB|120", "CASIER|CASIER|||1",
                                                          "OPERATOR|OPERATOR DE ROL|||1"));

        // Meanwhile she has chosen a password and issued receipts.
        WriteTransaction tx(db);
        // Changes the stored user behind the open window, whose list still shows 120 as the next
        // number.
        changeUser(tx, "ANA POP", [](TUtilizator& user) { user.PAROLA = "digest"; });
        ScrieContor(tx, "ANA POP", "CHIT", 125);
        tx.commit();
        // Only the series is changed, so the dialog may neither bring back 120 nor lose the
        // password: 125 and \"digest\" are expected.
        through<TFAddUser>(w, "ModiUser", [&](auto& user) { type(user, "Seria", "cd\n\n"); });
        EXPECT_EQ(gridRows(w, "SMDBGrid2")[0], "ANA POP|CASIER|L 7|CD|125");
        EXPECT_EQ(users().back().PAROLA, "digest");

        through<TFAddUser>(w, "ModiUser", [&](auto& user) {
            test::setChecked(user, "StergeParolaC");
            type(user, "Nr", "500\n");
        });
        // A number typed on purpose does replace the counter, and the ticked box empties the
        // password.
        EXPECT_EQ(CitesteContor(db, "ANA POP", "CHIT"), 500);
        EXPECT_EQ(users().back().PAROLA, "");

        // Rows count from 0, so this is OPERATOR, the third.
        test::clickRow(w, "SMDBGrid2", 2);
        answering(w, "DelUB", "Chiar il stergem pe OPERATOR?");
    });
    ASSERT_EQ(users().size(), 3U);
    EXPECT_EQ(users()[1].NUME, "ANA POP");
}

TEST_F(Administration, EachNewUserStartsABookOfHerOwn)
{
    administer([&](TForm4& w) {
        through<TFAddUser>(w, "AddUserB", [&](auto& user) {
            choose(user, "Gradul", "CASIER");
            // The number is left empty, and 1 is expected for it in the list and in the counter.
            type(user, "Nume", "ana\n\nl 7\nab\n\n");
        });
        through<TFAddUser>(w, "AddUserB", [&](auto& user) {
            // The dialog opens blank for the second user, with nothing left over from ANA and the
            // rank back at its default.
            EXPECT_EQ(QStringList({textOf(user, "Nume"), textOf(user, "Gradul"), textOf(user, "Legit"),
                                   textOf(user, "Seria"), textOf(user, "Nr")})
                          .join('|'),
                      "|OPERATOR DE ROL|||");
            // Series AB already belongs to ANA, so the last Enter is refused and the dialog stays
            // open for the correction.
            type(user, "Nume", "ion\n\n\nab\n7\n");
            EXPECT_EQ(clerk.balloon(), "Seria: Seria AB este a utilizatorului ANA!");
            test::screenshot(user, "TFAddUser-refused");
            type(user, "Seria", "cd");
            test::click(user, "MemoBut");
        });
        test::clickRow(w, "SMDBGrid2", 0);
        // The rule holds for changes as well: ANA may not take CD from ION, and the list still
        // shows her with AB.
        through<TFAddUser>(w, "ModiUser", [&](auto& user) {
            type(user, "Seria", "cd\n\n");
            EXPECT_EQ(clerk.balloon(), "Seria: Seria CD este a utilizatorului ION!");
        });
        EXPECT_THAT(gridRows(w, "SMDBGrid2"),
                    ElementsAre("ANA|CASIER|L 7|AB|1", "CASIER|CASIER|||1", "ION|OPERATOR DE ROL||CD|7",
                                "OPERATOR|OPERATOR DE ROL|||1"));
    });
    EXPECT_EQ(CitesteContor(db, "ANA", "CHIT"), 1);
    EXPECT_EQ(CitesteSet(db, "ANA", "CHIT"), "1") << "not 0, though nothing was typed";
}

TEST_F(Administration, TheBuiltInAdministratorStays)
{
    // The lists in the tests above do not show ADMIN. Under this name it is in the list, and it is
    // the current row when the window opens.
    session.UtilizatorCurent.NUME = "CASIER";
    administer([&](TForm4& w) {
        test::click(w, "ModiUser");
        EXPECT_EQ(clerk.balloon(), "SMDBGrid2: Acest utilizator nu poate fi modificat!");
        // The question is still asked, and the refusal comes only after the answer DA.
        answering(w, "DelUB", "pe ADMIN?");
        EXPECT_THAT(clerk.said(), HasSubstr("nu poate fi sters"));
    });
    EXPECT_EQ(users().size(), 3U);
}

TEST_F(Administration, TakesOnlyACompleteSharedFolderAndThenEndsTheProgram)
{
    const QString shared = scratch("server");
    os::makeFolder(shared);
    Database server(shared);
    CreeazaTabele(server);
    // Taking away one table makes the folder incomplete. The first choice must therefore fail and
    // leave the server folder empty, and the tables are then created again for the second.
    os::removeFile(shared + "/SoldCalc.dbf");
    administer([&](TForm4& w) {
        test::click(w, "BitBtn2");
        EXPECT_EQ(clerk.balloon(), "CaleServer: Nu aveti ce sterge.");
        picking(w, "BitBtn1", shared);
        EXPECT_THAT(clerk.said(), HasSubstr("NU este accesibila!"));
        EXPECT_EQ(serverFolder(), "");
        CreeazaTabele(server);
        // Chosen with a slash at the end, but expected without it when the folder is read back.
        picking(w, "BitBtn1", shared + '/');
        EXPECT_THAT(clerk.said(), HasSubstr("Conectarea la server a reusit!"));
    });
    EXPECT_EQ(serverFolder(), shared);
    // Once the folder is taken, the main window has closed, as the program must start anew on the
    // other data.
    EXPECT_FALSE(main.isVisible());
}

TEST_F(Administration, AServerThatCannotBeReachedCanBeLeft)
{
    // Set directly, without the check that the window makes when a folder is picked. Leaving the
    // server has to work without reaching it.
    setServerFolder("Z:");
    administer([&](TForm4& w) { answering(w, "BitBtn2", "deconectati de la server?"); });
    EXPECT_THAT(clerk.said(), HasSubstr("Sunteti deconectat"));
    EXPECT_EQ(serverFolder(), "");
    EXPECT_FALSE(main.isVisible());
}

TEST_F(Administration, SetsAndClearsTheBackupAndAgriculturalFolders)
{
    const QString folder = scratch("altele");
    os::makeFolder(folder);
    // The trial of whether the folder can be written to must not touch a file that is already
    // there. The listing further down also shows that nothing is left behind.
    os::writeFile(folder + "/TEST.TXT", "somebody's notes");
    administer([&](TForm4& w) {
        // This folder was not created, so writing into it fails.
        picking(w, "BitBtn3", scratch("lipsa"));
        EXPECT_THAT(clerk.said(), HasSubstr("Nu pot scrie in"));
        // Archives kept with the data would each hold all those before them; the next restore empties
        // DataBAK, and the end of the program Temp.
        const Folders& folders = session.folders;
        // A second name for the data folder, so that a plain comparison of paths would not
        // recognise it.
        QFile::link(folders.CaleDate, scratch("alt nume"));
        os::makeFolder(folders.DataBAK());
        os::makeFolder(folders.CaleDate + "/Copii");
        // The forbidden places come in other spellings: in capitals or small letters, with a slash
        // at the end, through the link, and as folders inside them.
        for (const QString& emptied :
             {folders.CaleDate.toUpper() + '/', scratch("alt nume"), folders.CaleDate + "/Control",
              scratch("alt nume") + "/Copii", folders.DataBAK().toLower(), folders.DataBAK() + "/2026",
              folders.CaleTemp, folders.CaleTemp + "/SaveRA0"}) {
            picking(w, "BitBtn3", emptied);
            EXPECT_THAT(clerk.said(), HasSubstr("Nu puteti salva aici!\nProgramul goleste sau inlocuieste"))
                << emptied.toStdString();
        }
        EXPECT_EQ(settings.text("CaleSalvari"), "");
        // The program's own folder is not among the forbidden places and is accepted.
        picking(w, "BitBtn3", folders.CaleProgram);
        EXPECT_THAT(clerk.said(), HasSubstr("Salvari Automate este acum"));
        picking(w, "BitBtn3", folder);
        EXPECT_THAT(clerk.said(), HasSubstr("Salvari Automate este acum"));
        EXPECT_THAT(test::filesOf(folder), ElementsAre(testing::Pair("TEST.TXT", "somebody's notes")));

        picking(w, "BitBtn6", folder);
        EXPECT_THAT(clerk.said(), HasSubstr("Calea indicata nu este corecta!"));
        // This file is what makes the folder acceptable, and it may be empty.
        os::writeFile(folder + "/Pelvoni2025.set", "");
        picking(w, "BitBtn6", folder);
    });
    EXPECT_EQ(settings.text("CaleSalvari") + settings.text("CaleRA"), folder + folder);

    administer([&](TForm4& w) {
        answering(w, "BitBtn4", "dezactivati salvarea automata?");
        answering(w, "BitBtn7", "stergeti calea Reg.Agr.?");
        // A path that is not set shows as a dash, so two of them join to \"--\", while the
        // settings themselves hold empty texts.
        EXPECT_EQ(textOf(w, "CaleSalvari") + textOf(w, "CaleRA"), "--");
        clerk.said();
        // With a local folder set, the button refuses at once. No folder is announced to the
        // clerk, since the choice is not reached.
        session.folders.CaleLocala = scratch("local");
        test::click(w, "BitBtn3");
        EXPECT_THAT(clerk.said(), HasSubstr("Numai Serverul poate salva automat!"));
    });
    EXPECT_EQ(settings.text("CaleSalvari") + settings.text("CaleRA"), "");
}

TEST_F(Administration, AddsAndDeletesLeviesButNotTheBuiltInOnes)
{
    const auto script = [&](TFClasificare& w) {
        // Row 11, counted from 0, is the last of the twelve levies that exist before the test adds
        // its own.
        test::clickRow(w, "SMDBGrid2", 11);
        test::click(w, "DelBut");
        EXPECT_THAT(clerk.said(), HasSubstr("Nu aveti voie"));
        through<TFAddCODCL>(w, "AddBut", [&](auto& levy) {
            // Fills in one field, tries to save and returns the complaint. The dialog stays open,
            // so each call builds on the fields already filled in.
            const auto problemWith = [&](const QString& name, const QString& text) {
                type(levy, name, text);
                test::click(levy, "MemoBut");
                return clerk.balloon();
            };
            EXPECT_EQ(problemWith("CreantaL", "paza"), "TrezFL: Lipseste contul!");
            // The two accounts differ only in their check digits. With 49 the account passes, and
            // the complaint moves on to the name, which clashes with an existing levy.
            EXPECT_EQ(problemWith("TrezFL", "ro50aaaa1b31007593840000"), "TrezFL: Cont incorect!");
            EXPECT_EQ(problemWith("TrezFL", "ro49aaaa1b31007593840000"),
                      "CreantaL: Exista deja creanta in lista!!");
            type(levy, "CreantaL", "Amenzi\n\n35.01\n");
        });
        EXPECT_EQ(all<CODCL>().back(), (CODCL{13, "Amenzi", "RO49AAAA1B31007593840000", "35.01", "T"}));
        // The new levy has the highest number but stands fifth in the list, so the list is not in
        // the order of the table.
        EXPECT_THAT(gridRows(w, "SMDBGrid2")[4].toStdString(), testing::StartsWith("Amenzi|"));
        // Deletes the new levy without a click on its row, so it must have become the current one.
        answering(w, "DelBut", "stergeti creanta?!");
    };
    administer([&](TForm4& w) { through<TFClasificare>(w, "CoduriP", script); });
    EXPECT_EQ(all<CODCL>().size(), 12U);
}

TEST_F(Administration, AChangedAccountReachesTheReceiptsOfThatKindOfPerson)
{
    WriteTransaction tx(db);
    tx.update<CODCL>("IDCOD", 1, [](CODCL& levy) { levy.CODCLJ = "07.02"; });
    tx.commit();
    // Three receipts tell the cases apart: the levy's natural person, its legal person, and
    // another levy altogether.
    add(Chitante{.GRUPA = impozitCladiri, .CODCLAS = "a", .TIPF = "F"},
        Chitante{.GRUPA = impozitCladiri, .CODCLAS = "b", .TIPF = "J"},
        Chitante{.GRUPA = "Paza", .CODCLAS = "c", .TIPF = "F"});

    clerk.expect<TFClasificare>([&](auto& w) {
        // The first account becomes 07.01, while 07.02 is typed again as it was. Only the receipt
        // of type F follows; \"b\" stays because its account did not change, and \"c\" because it
        // belongs to another group.
        through<TFAddCODCL>(w, "ModBut", [](auto& levy) { test::typeKeys(levy, "07.01\n07.02\n"); });
    });
    EXPECT_TRUE(desktop.window<TFClasificare>().ArataNomenclator());
    const auto lines = all<Chitante>();
    EXPECT_EQ(lines[0].CODCLAS + lines[1].CODCLAS + lines[2].CODCLAS, "07.01bc");

    clerk.expect<TFClasificare>([](auto&) {});
    // Closing the window without a change gives false, where the change above gave true.
    EXPECT_FALSE(desktop.window<TFClasificare>().ArataNomenclator());
}

} // namespace
} // namespace zumiro
