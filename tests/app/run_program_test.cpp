/*
 * Runs the program from start to finish on scratch folders and checks what it leaves on disk, in
 * the registry and on screen. The built executable is copied and started as a separate process, to
 * check its first-run files and that a second copy ends at once. The other tests call runProgram
 * in the test's own process, so whatever plays the user must be ready before that call.
 */
#include "app/run_program.h"
#include "core/documents/templates.h"
#include "core/rules/edition.h"
#include "core/store/settings_file.h"
#include "core/ui/main/main_window.h"
#include "platform/os/file.h"
#include "platform/os/registry.h"
#include "platform/os/single_instance.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

namespace zumiro {
namespace {

using testing::HasSubstr;

// Gives null until a visible TForm3 exists, so a timer can poll for the window while the program
// is still starting.
TForm3* shownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = dynamic_cast<TForm3*>(window); main && main->isVisible())
            return main;
    }
    return nullptr;
}

TEST(RunProgram, TheBuiltProgramStartsOnAnEmptyFolderAndOnlyOnce)
{
    test::Office office;
    const QString folder = office.scratch("Installed");
    os::makeFolder(folder);
    const QString program = folder + "/Zumiro";
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/Zumiro", program));

    QProcess first;
    first.start(program, {});
    const QString settings = folder + "/Data/Zumiro.set";
    // The process writes its files in its own time, hence the polling for up to 60 seconds. The
    // file's existence is not enough: the wait ends once IDDETA=1 can be read in it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return os::exists(settings) && os::readFile(settings).contains("IDDETA=1"); }, 60'000));
    EXPECT_EQ(QDir(folder + "/Data").entryList({"*.dbf"}).size(), 25);
    for (const EditableTemplate& editable : editableTemplates())
        EXPECT_EQ(os::exists(folder + "/Data/" + editable.name), carriesTemplate(editable.name))
            << editable.name;
    EXPECT_EQ(os::CitesteReg(IdEditie, "CALE"), folder);
    EXPECT_EQ(os::CitesteReg(IdEditie, "VER"), "1.0001");

    EXPECT_EQ(QProcess::execute(program, {}), 0) << "a second copy ends at once";
    EXPECT_TRUE(os::isRunning(programTitle()));
    // A killed process gets no chance to tidy up, so the last check also covers a holder that
    // died. Without the wait it could still be alive when isRunning is asked.
    first.kill();
    first.waitForFinished();
    EXPECT_FALSE(os::isRunning(programTitle()));
}

TEST(RunProgram, AWholeRunLeavesNoTemporaryFiles)
{
    test::Office office;
    test::Clerk clerk;
    const Folders folders = Folders::local(office.scratch("Installed"));
    os::makeFolder(folders.CaleProgram);
    writeLocalSetting(folders, "CONST", "PAROLAINITIALA", "507");

    // runProgram blocks below, so the user's part runs from a timer started beforehand. It stops
    // itself once the window shows, or a later tick could run the script again.
    QTimer user;
    user.callOnTimeout([&] {
        if (TForm3* main = shownMainWindow()) {
            user.stop();
            test::typeKeys(*main, "\n507\n");
            EXPECT_THAT(clerk.said(), HasSubstr("PRIMA PORNIRE"));
            EXPECT_TRUE(test::isOffered(*main, "Contulmeu1"));
            // Gives the temporary folder some content, so that the final check covers the removal
            // of a folder that is not empty.
            os::writeFile(folders.CaleTemp + "/Lege0.pdf", "x");
            clerk.answer("inchideti programul", Raspuns::Da);
            main->close();
        }
    });
    user.start(1);
    EXPECT_TRUE(runProgram(folders.CaleProgram));
    EXPECT_FALSE(os::exists(folders.CaleTemp));
}

TEST(RunProgram, AFailedStartShowsItsReasonAndEnds)
{
    test::Office office;
    test::Clerk clerk;
    os::writeFile(office.session.folders.CaleDate + "/Ini.dbf", "damaged");
    EXPECT_FALSE(runProgram(office.session.folders.CaleProgram));
    EXPECT_THAT(clerk.said(), HasSubstr("Ini.dbf"));
}

} // namespace
} // namespace zumiro
