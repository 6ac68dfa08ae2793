/*
 * Opens the entries of the main window one after another, for three users and with or without a
 * town's data, and checks that each gives some sign of life and that the documents produced are
 * sound. Windows and file choosers are handled by improvised reactions instead of ones queued per
 * window. These reactions count themselves in a shared counter, which the test resets before each
 * entry. The documents are gathered and checked once, after the last entry.
 */
#include "bench/town/town.h"
#include "core/documents/templates.h"
#include "core/store/settings_store.h"
#include "tests/app/program.h"
#include "tests/support/documents.h"
#include "tests/support/workbooks.h"

#include <QDirIterator>

namespace zumiro::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The buttons and menu entries that do something themselves, as opposed to dropping down a menu.
QStringList entriesOf(const TForm3& main)
{
    // The loop below gathers QAction objects, so these four are named by hand.
    QStringList names = {"MBut1", "MButCasa", "MButGosp", "MButAdm"};
    for (const QAction* entry : main.findChildren<QAction*>()) {
        if (!entry->isSeparator() && !entry->menu())
            names << entry->objectName();
    }
    return names;
}

// The expected rights, compared with the window both ways: an entry wrongly shown fails as much as
// one wrongly hidden. OPERATOR lacks two entries; CASIER also lacks the template entries and the
// four listed. An entry with new restrictions has to be added here.
bool isHiddenFrom(const QString& user, const QString& entry)
{
    if (user == "ADMIN")
        return false;
    if (entry == "Verificarebaze1" || entry == "PreluarePelvoni2020")
        return true;
    const bool ofTemplates = entry.startsWith("ModelEdit ") || entry.startsWith("RefaModel ");
    return user == "CASIER" &&
           (ofTemplates ||
            QStringList{"MButAdm", "MButGosp", "SalvareRestaurareBazadedate1", "ComparaTeren"}.contains(
                entry));
}

/// Someone who tries everything: says yes, asks for the whole year, and presses Enter through each window.
class EveryEntry : public testing::TestWithParam<std::tuple<const char*, int>>, protected Program {
protected:
    EveryEntry()
    {
        // With 0 taxpayers no town is made, and the entries meet a folder without accounts. The
        // data has to be there before the settings are loaded and the user logs in.
        if (taxpayers > 0)
            sample::makeTown(session.folders, taxpayers);
        setToday(QDate(2027, 11, 15));
        IncarcaSetari(session);
        VerificaModele(db.folder());
        logIn(user);

        os::makeFolder(chosenFolder);
        clerk.improvise([this](QDialog& window) { goThrough(window); });
        ui::setChooser([this](const QString&, const QString& start) {
            ++reactions;
            // A proposed name with a suffix is taken as a file and moved into the chosen folder:
            // "a/b.xml" becomes "b.xml" there. Without a suffix the folder itself is the answer.
            const QFileInfo proposed(start);
            return QStringList{proposed.suffix().isEmpty() ? chosenFolder
                                                           : chosenFolder + '/' + proposed.fileName()};
        });
    }

    void goThrough(QDialog& window)
    {
        ++reactions;
        // Handled ahead of the visited check, so that this window is closed however often it
        // appears. The qualifier is needed because the inherited click, which takes an entry's
        // name, hides the free function.
        if (window.objectName() == "Erori")
            return test::click(window, "BE1");
        if (!visited.insert(&window).second)
            return; // the search would come back for ever
        // Two date fields are taken for a period. The first moves to 1 January and the second
        // keeps its proposal.
        if (const auto dates = window.findChildren<QDateEdit*>(); dates.size() == 2)
            dates.front()->setDate(QDate(2027, 1, 1));

        // The limit of 20 ends the loop for a window that goes on refusing.
        for (int key = 0; key < 20 && window.isVisible(); ++key) {
            typeKeys(window, "\n");
            // A balloon such as "NR: Introduceti numarul!" starts with the field's name, here NR.
            // If that field is numeric it gets a 1, and the next Enter tries again.
            const QString refused = QString::fromStdString(clerk.balloon()).section(':', 0, 0);
            if (!refused.isEmpty() && dynamic_cast<TNumericF*>(&findObject(window, refused)))
                type(window, refused, "1");
        }
    }

    /// What was opened or saved into the chosen folder, but for the templates opened for editing.
    QStringList documents() const
    {
        QStringList paths = opened;
        for (QDirIterator file(chosenFolder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            paths << file.next();
        // Editable templates lie in the data folder, so their markers must not be checked as
        // leftovers. A file both saved and opened is then listed once.
        paths.removeIf([&](const QString& path) { return path.startsWith(db.folder()); });
        paths.removeDuplicates();
        return paths;
    }

    const QString user = std::get<0>(GetParam());
    const int taxpayers = std::get<1>(GetParam());
    // Needs the base class, which is constructed earlier, and is itself ready before the
    // constructor body creates the folder.
    const QString chosenFolder = scratch("chosen");
    FakePrinter printer;
    std::set<const QDialog*> visited;
    int reactions = 0;
};

void expectSound(const QStringList& documents)
{
    QStringList workbooks;
    for (const QString& path : documents) {
        SCOPED_TRACE(path.toStdString());
        if (path.endsWith(".xls")) {
            EXPECT_THAT(leftoverCells(path), IsEmpty());
            workbooks << path;
        } else if (path.endsWith(".rtf")) {
            EXPECT_THAT(leftoverMarkers(rtfText(path)), IsEmpty());
        } else if (path.endsWith(".xml")) {
            outputOf("xmllint", {"--noout", path});
        }
    }
    // One interpreter run opens all the workbooks, formatting included. With -c the paths start at
    // argv[1], and the first workbook that cannot be read ends the script.
    const char* script =
        "import sys, xlrd\nfor path in sys.argv[1:]: xlrd.open_workbook(path, formatting_info=True)";
    outputOf("/usr/bin/python3", QStringList{"-c", script} + workbooks);
}

TEST_P(EveryEntry, OpensItsWindowMessageOrDocument)
{
    for (const QString& entry : entriesOf(main)) {
        SCOPED_TRACE(entry.toStdString());
        const bool offered = isOffered(main, entry);
        EXPECT_EQ(offered, !isHiddenFrom(user, entry));
        if (!offered)
            continue;

        // Cleared for each entry, so that earlier windows do not count for it and a new window at
        // a reused address is not mistaken for a visited one.
        reactions = 0;
        visited.clear();
        const qsizetype openedBefore = opened.size();
        click(entry);
        const std::string said = clerk.said() + clerk.balloon();
        EXPECT_TRUE(reactions > 0 || opened.size() > openedBefore || !said.empty());
        EXPECT_THAT(said, Not(HasSubstr("neasteptata")));
    }

    EXPECT_THAT(documents(), Not(IsEmpty()));
    expectSound(documents());
}

INSTANTIATE_TEST_SUITE_P(AtEachLevel, EveryEntry,
                         testing::Combine(testing::Values("ADMIN", "OPERATOR", "CASIER"),
                                          testing::Values(0, 60)),
                         [](const auto& test) {
                             // Gives names such as ADMIN_InATown or CASIER_OnAnEmptyFolder, one
                             // for each of the six combinations.
                             return std::get<0>(test.param) +
                                    std::string(std::get<1>(test.param) ? "_InATown" : "_OnAnEmptyFolder");
                         });

TEST(EditableTemplates, AllTwentyAreWrittenIntoANewFolder)
{
    // A temporary folder starts empty, so the files counted are those that this one call wrote.
    const QTemporaryDir folder;
    VerificaModele(folder.path());
    EXPECT_EQ(filesOf(folder.path()).size(), 20U);
}

} // namespace
} // namespace zumiro::test
