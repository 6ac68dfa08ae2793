/*
 * Checks that restricted actions run for the levels allowed and are refused to the others, even
 * when code triggers them past a hidden button or menu entry. A table gives for each action the
 * way to trigger it, the proof that it ran and the levels expected. The fixture answers the
 * windows that no script awaits and records them, along with messages, in came and told. One test
 * runs the whole table for four logins over the same store, so an action must cope with what
 * earlier runs left behind. The other looks at what a cashier and an operator are offered on
 * screen.
 */
#include "core/documents/templates.h"
#include "core/store/levies.h"
#include "core/store/settings_file.h"
#include "core/ui/admin/admin_window.h"
#include "core/ui/backup/backup_window.h"
#include "core/ui/backup/remote_copy_window.h"
#include "core/ui/levy_nomenclator.h"
#include "core/ui/manual_checks_window.h"
#include "platform/os/file.h"
#include "register/ui/agriculture/differences_window.h"
#include "register/ui/agriculture/import_dialog.h"
#include "register/ui/register_window.h"
#include "tests/app/program.h"

#include <QMenu>

namespace zumiro::test {
namespace {

// What a refused action says, unless its row names another question in otherwiseAsked.
const std::string refusal = "Nu aveti treaba aici.";

/// Someone who reaches every restricted action from code, as a window of another level could, and
/// notes what came of it: the windows, the questions (answered with Esc, unless it agrees) and the
/// choosers.
struct Rights : testing::Test, Program {
    Rights()
    {
        os::makeFolder(backupFolder);
        // The model differs from the built-in template, so that restoring it makes a visible
        // change.
        os::writeFile(db.folder() + "/Aviz.rtf", "edited");
        // A past receipt on the account of rent, for the action that changes a levy's account to
        // carry along.
        add(rent, Chitante{.IDCHIT = 1, .GRUPA = rent.GRUPA, .CODCLAS = rent.CODCLF, .TIPF = "F"});
        clerk.improvise([this](QDialog& window) {
            if (window.objectName() != "Erori") {
                // QDialog is polymorphic, so typeid gives the window's real class, the same name
                // that cameWindow looks for.
                came.push_back(typeid(window).name());
                if (work)
                    work(window);
                return;
            }
            const QString question = textOf(window, "EroText");
            came.push_back(question.toStdString());
            // Every text contains the empty string, so without the first test an unset agree would
            // say yes to all questions.
            if (!agree.isEmpty() && question.contains(agree))
                test::click(window, "BE1");
            else
                press(window, Qt::Key_Escape);
        });
        // An empty list stands for a chooser that was cancelled: the action gets as far as asking
        // and imports nothing.
        ui::setChooser([this](const QString& title, const QString&) {
            came.push_back("chooser " + title.toStdString());
            return QStringList();
        });
    }

    template <class Window>
    bool cameWindow() const
    {
        return std::ranges::count(came, typeid(Window).name()) > 0;
    }
    bool asked(const std::string& part) const
    {
        return std::ranges::any_of(came,
                                   [&](const std::string& what) { return what.find(part) != what.npos; });
    }
    /// What was said since the action began.
    bool heard(const std::string& part)
    {
        // said() hands over each message once. Collecting them in told lets the refusal be looked
        // for after the action itself has already called heard().
        told += clerk.said();
        return told.find(part) != told.npos;
    }

    /// Works the nomenclator, opened as the cashier's windows open it.
    void inNomenclator(const std::function<void(TFClasificare&)>& script)
    {
        clerk.expect<TFClasificare>(script);
        desktop.window<TFClasificare>().ArataNomenclator();
    }
    /// A hidden button is pressed all the same, as code can.
    static void pressHidden(QWidget& window, const QString& button)
    {
        find<QPushButton>(window, button).click();
    }

    // An empty user means nobody logged in, so it only logs off, and does nothing when that is
    // already so.
    void logInAs(const QString& user)
    {
        if (!user.isEmpty())
            return logIn(user);
        if (isOffered(main, "ToolButton1"))
            click("ToolButton1");
    }

    const QString backupFolder = scratch("salvari");
    const CODCL rent{.IDCOD = 13, .GRUPA = "Chirie", .CODCLF = "3002.F", .CODCLJ = "3002.J", .TIP = "T"};
    std::vector<std::string> came;
    std::string told;
    /// The answer to questions that hold it is yes.
    QString agree;
    /// What is done in a window that comes.
    std::function<void(QDialog&)> work;
};

// A row of the table. The run function must return false when refused and must not rely on a fresh
// store, since it is called once for each user.
struct RestrictedAction {
    const char* name;
    /// For ADMIN, OPERATOR DE ROL, CASIER and nobody logged in: + it runs, - it is refused.
    const char* levels;
    /// Triggers it, and tells whether it ran.
    std::function<bool(Rights&)> run;
    /// Where the refusal is no message but another question.
    const char* otherwiseAsked = nullptr;
};

/// An action that opens its window.
template <class Window>
std::function<bool(Rights&)> opening(std::function<void(Window&)> show)
{
    // The returned function keeps its own copy of show, because it is called long after opening()
    // has returned. Running is proved by a window of that class having come.
    return [show](Rights& t) {
        show(t.desktop.window<Window>());
        return t.cameWindow<Window>();
    };
}

const RestrictedAction actions[] = {
    {"Administrare", "+---", opening<TForm4>([](TForm4& w) { (void)w.ArataAdministrare(); })},
    {"Gospodarii -Roluri-", "++--", opening<TGospodarii>(&TGospodarii::ShowGospodarii)},
    {"Salvare - Restaurare", "++--", opening<TForm21>(&TForm21::ArataSalvare)},
    {"the backup offered at closing time", "++--",
     [](Rights& t) {
         // Those allowed are asked about a backup; the others get the plain question about
         // closing. Both are answered with Esc, as agree is empty.
         t.settings.set("CaleSalvari", t.backupFolder);
         t.main.close();
         return t.asked("copie la datele de azi");
     },
     "Doriti sa inchideti programul?"},
    {"the backup at closing time, and its remote copy", "++--",
     [](Rights& t) {
         writeLocalSetting(t.desktop.session().folders, "CONST", "AdresaWebServer", "127.0.0.1:1");
         const auto before = filesOf(t.backupFolder).size();
         // Both halves have to happen: a new file in the folder and the question about the server.
         // The files are counted before, since the folder keeps those of the previous user.
         backUpAtClose(t.desktop, t.backupFolder);
         return filesOf(t.backupFolder).size() > before && t.asked("transmiteti salvarea si pe Server");
     }},
    {"Copie / Recupereaza date la Distanta", "++--",
     opening<TNetF>([](TNetF& w) { w.ArataCopieDistanta({}); })},
    {"Verificare baze", "+---", opening<TFVerificari>(&TFVerificari::ArataVerificari)},
    {"Preluare date din Registru Agricol 2025-2029", "+---",
     [](Rights& t) {
         PreluareRegistruAgricol(t.desktop);
         return t.asked("chooser");
     }},
    {"Compara Terenurile cu Registrul Agricol", "++--",
     [](Rights& t) {
         ComparaTerenClick(t.desktop);
         // Being told to choose something first counts as having run, because a refused user does
         // not get that far.
         return t.heard("Alegeti de la Adminitrare");
     }},
    {">> Opereaza of a decrease borderou", "++--",
     [](Rights& t) {
         // The decreases stay stored from one user to the next, so only a growing count shows that
         // this run added one.
         const auto before = t.all<Debit>().size();
         t.agree = "Scazaminte";
         t.work = [](QDialog& w) { type(w, "BSNr", "8\n"); };
         t.desktop.window<TDifTRA>().ShowDiferente({{.ROL = "4",
                                                     .extravilan = true,
                                                     .CATEG = "Teren arabil",
                                                     .NRLIN = 1,
                                                     .TSUP = Fixed(3),
                                                     .RSUP = Fixed(1)}});
         return t.all<Debit>().size() > before && t.heard("Borderoul BS 8 a fost operat!");
     }},
    {"Editare model", "++--",
     [](Rights& t) {
         find<QAction>(t.main, "ModelEdit Aviz.rtf").trigger();
         // The path is taken off the list, so that it cannot pass for the next user's.
         return !t.opened.isEmpty() && t.opened.takeLast().endsWith("Aviz.rtf");
     }},
    {"Refa modelul initial", "++--",
     [](Rights& t) {
         const QString path = t.db.folder() + "/Aviz.rtf";
         // Edits the model again, as a run that was allowed has just restored it for the user
         // before.
         os::writeFile(path, "edited");
         t.agree = "modelul initial";
         find<QAction>(t.main, "RefaModel Aviz.rtf").trigger();
         return os::readFile(path) == templateBytes("Aviz.rtf") && t.heard("reinitializat");
     }},
    {"&Adauga in the nomenclator", "++--",
     [](Rights& t) {
         t.inNomenclator([](TFClasificare& w) { Rights::pressHidden(w, "AddBut"); });
         return t.cameWindow<TFAddCODCL>();
     }},
    {"&Modifica in the nomenclator", "++--",
     [](Rights& t) {
         t.inNomenclator([](TFClasificare& w) { Rights::pressHidden(w, "ModBut"); });
         return t.cameWindow<TFAddCODCL>();
     }},
    {"&Sterge in the nomenclator", "++--",
     [](Rights& t) {
         t.inNomenclator([](TFClasificare& w) {
             const auto names = gridColumn(w, "SMDBGrid2", "Denumirea creantei");
             // The row is looked up by the levy's name, so the test does not depend on the order
             // of the grid.
             clickRow(w, "SMDBGrid2", int(std::ranges::find(names, "Chirie") - names.begin()));
             Rights::pressHidden(w, "DelBut");
         });
         // The question is proof enough. It is answered with Esc, so the levy stays for the next
         // user.
         return t.asked("stergeti creanta");
     }},
    {"Memoreaza of a levy's changed account, which past receipts take", "++--",
     [](Rights& t) {
         t.work = [](QDialog& w) {
             type(w, "TrezFL", "3003.F");
             test::click(w, "MemoBut");
         };
         (void)t.desktop.window<TFAddCODCL>().ArataCodClasificare("Modificare creanta", t.rent);
         // Both must change: the levy itself, and the receipt stored earlier on the old account.
         const bool ran =
             t.all<CODCL>().back().CODCLF == "3003.F" && t.all<Chitante>()[0].CODCLAS == "3003.F";
         // Puts 3002.F back. Otherwise the next user, though refused, would find 3003.F already
         // there and seem to have run the action.
         saveLevy(t.db, t.rent);
         return ran;
     }},
};

TEST_F(Rights, EachRestrictedActionRunsForItsLevelsAloneWhereverItIsTriggered)
{
    std::vector<std::string> outcomes(std::size(actions));
    // The order has to match the signs in levels, as each user adds one sign to every outcome.
    for (const QString user : {"ADMIN", "OPERATOR", "CASIER", ""}) {
        logInAs(user);
        for (size_t i = 0; i < std::size(actions); ++i) {
            SCOPED_TRACE(actions[i].name + (" as " + user.toStdString()));
            came.clear();
            told.clear();
            agree.clear();
            // Answers and work set by the previous action must not act in the windows of this one.
            work = nullptr;
            const bool ran = actions[i].run(*this);
            const bool refused =
                actions[i].otherwiseAsked ? asked(actions[i].otherwiseAsked) : heard(refusal);
            // An action must either run or be refused. Both or neither gives '?', which matches no
            // levels string; a clean row such as the backup window's ends as "++--".
            outcomes[i] += ran == refused ? '?' : ran ? '+' : '-';
            if (ran == refused)
                ADD_FAILURE() << "heard: " << told << " came: " << testing::PrintToString(came);
        }
    }
    for (size_t i = 0; i < std::size(actions); ++i)
        EXPECT_EQ(outcomes[i], actions[i].levels) << actions[i].name;
    // The levy window opened by adding was never filled in and the deletion was declined, so the
    // number of levies is as at the start.
    EXPECT_EQ(all<CODCL>().size(), 13U);
}

TEST_F(Rights, ACashierOnlyLooksALevyUpAndNeitherSeesNorReachesWhatChangesDocuments)
{
    logIn("CASIER");
    clerk.expect<TFClasificare>([&](TFClasificare& w) {
        for (const char* button : {"AddBut", "ModBut", "DelBut"})
            EXPECT_FALSE(isOffered(w, button)) << button;
        EXPECT_TRUE(isOffered(w, "CloseBut"));
        screenshot(w, "TFClasificare-CASIER");
        // The keys of the three hidden buttons, &Adauga, &Modifica and &Sterge, must not reach
        // them either.
        for (const Qt::Key mnemonic : {Qt::Key_A, Qt::Key_M, Qt::Key_S})
            press(w, mnemonic, Qt::AltModifier);
        typeKeys(w, "\n");
        EXPECT_FALSE(w.isVisible()) << "Enter takes the levy looked up back";
    });
    EXPECT_FALSE(desktop.window<TFClasificare>().ArataNomenclator());
    // The awaited window goes to its own script and is not recorded, so anything in came was
    // opened by the keys above.
    EXPECT_TRUE(came.empty()) << testing::PrintToString(came);

    test::click(main, "UtilBut");
    auto& tools = find<QMenu>(main, "PopupMenu1");
    screenshot(tools, "PopupMenu1-CASIER");
    tools.close();
    for (const char* entry : {"ComparaTeren", "ModelEdit Aviz.rtf", "RefaModel Aviz.rtf"})
        EXPECT_FALSE(isOffered(main, entry)) << entry;

    logIn("OPERATOR");
    clerk.expect<TFClasificare>([&](TFClasificare& w) {
        screenshot(w, "TFClasificare-OPERATOR");
        // For an operator the same Enter opens the levy for changing instead of taking it back.
        // came was empty until here, so the window found below is from this key.
        typeKeys(w, "\n");
    });
    desktop.window<TFClasificare>().ArataNomenclator();
    EXPECT_TRUE(cameWindow<TFAddCODCL>());
}

} // namespace
} // namespace zumiro::test
