/*
 * Drives the updater's real window over a scratch folder and checks the message, the files and the
 * recorded version after each attempt. The fixture lays out an old program, a new payload and a
 * recorded version 1.0000, and update() then opens a window, clicks its button and returns the
 * text of the message box. A test that needs a failure sets beforeClick first, which update() runs
 * between showing the window and clicking.
 */
#include "core/rules/edition.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/registry.h"
#include "platform/os/single_instance.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"
#include "updater/ui/update_window.h"

#include <QMessageBox>
#include <QTimer>

namespace zumiro::updater {
namespace {

const std::string updated = "Zumiro 2027 a fost actualizat la versiunea 1.0001.";

class Updater : public testing::Test {
protected:
    Updater()
    {
        os::makeFolder(folder);
        os::writeFile(payload.resource, "new");
        os::writeFile(program, "old");
        record(folder, "1.0000");
    }

    static void record(const QString& CALE, const QString& VER)
    {
        os::ScrieReg(IdEditie, "CALE", CALE);
        os::ScrieReg(IdEditie, "VER", VER);
    }

    /// Presses the button and gives the text of the box that answers.
    std::string update()
    {
        TForm1 window(payload);
        window.show();
        // The constructor has already looked up the installation here, so whatever this sets up
        // meets only the work of the click.
        beforeClick();
        QString said;
        QTimer reader;
        // The click does not return while the modal box is open, so the timer has to read and
        // accept the box from inside that box's own event loop.
        reader.callOnTimeout([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        reader.start(0);
        test::click(window, "Button2");
        os::setFileHook({});
        EXPECT_TRUE(test::isOffered(window, "Button2"));
        // Compares two truths: the memo ends with this line exactly when the box reported success,
        // so a refusal that logs success fails too.
        EXPECT_EQ(test::textOf(window, "Memo1").endsWith("Versiune actualizata."),
                  said.toStdString() == updated);
        return said.toStdString();
    }

    test::Office office;
    const QString folder = office.scratch("Taxe 2027");
    const QString program = folder + "/Zumiro.exe";
    const Payload payload = {.resource = office.scratch("carried"), .fileName = "Zumiro.exe"};
    std::function<void()> beforeClick = [] {};
};

TEST_F(Updater, TellsWhatIsInstalled)
{
    const QString absent = "Programul Zumiro 2027 NU este instalat aici!";
    const QString found = "Cale Zumiro 2027   : C:\\Taxe\nVersiune instalata : ";
    // A version that cannot be parsed shows as 0, and trailing zeros are dropped, so "1.2000"
    // shows as 1.2. Both 1.0001, the carried version, and the higher 1.2 count as the latest.
    const struct {
        QString CALE, VER, log;
    } cases[] = {
        {"C:\\Taxe", "", absent},
        {"", "1.0000", absent},
        {"C:\\Taxe", "1.0000", found + "1"},
        {"C:\\Taxe", "abc", found + "0"},
        {"C:\\Taxe", "1.0001", found + "1.0001\nAveti deja ultima versiune!"},
        {"C:\\Taxe", "1.2000", found + "1.2\nAveti deja ultima versiune!"},
    };
    for (const auto& [CALE, VER, log] : cases) {
        record(CALE, VER);
        TForm1 window(payload);
        window.show();
        EXPECT_EQ(test::textOf(window, "Memo1"), log);
        // Having the latest version does not disable the button; only a missing installation does.
        EXPECT_EQ(test::isOffered(window, "Button2"), log != absent);
        test::press(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(Updater, ReplacesTheProgramOrMakesIt)
{
    for (const bool present : {true, false}) {
        record(folder, "1.0000");
        // The first pass left the new file in place, so it is removed to make the second pass
        // create one.
        if (!present)
            os::removeFile(program);
        EXPECT_EQ(update(), updated);
        EXPECT_EQ(test::filesOf(folder), (std::map<QString, QByteArray>{{"Zumiro.exe", "new"}}));
        EXPECT_TRUE(QFileInfo(program).isExecutable());
        EXPECT_EQ(os::CitesteReg(IdEditie, "VER"), "1.0001");
    }
}

TEST_F(Updater, RefusesWhileTheProgramRuns)
{
    // Holds the lock under the program's title until the test ends, which is enough for the
    // updater to see it as running.
    const os::SingleInstance running(programTitle());
    EXPECT_EQ(update(), "Inchideti mai intai Zumiro 2027!");
    EXPECT_EQ(os::readFile(program), "old");
    EXPECT_EQ(os::CitesteReg(IdEditie, "VER"), "1.0000");
}

TEST_F(Updater, AFailureAtAnyStepLeavesTheOldProgramAndItsVersion)
{
    const auto before = test::filesOf(folder);
    int step = 0;
    // Each attempt fails one file operation later than the one before: the first at operation 1,
    // the second at 2. The loop ends when the step lies beyond the last operation that can stop
    // the replacement.
    beforeClick = [&] { test::atFileOperation(++step, [] { throw Error("Discul este plin!"); }); };
    std::string said;
    while ((said = update()) == "Nu pot extrage noul program!") {
        // Comparing the whole folder also catches a temporary file left beside the program.
        ASSERT_EQ(test::filesOf(folder), before) << step;
        ASSERT_EQ(os::CitesteReg(IdEditie, "VER"), "1.0000") << step;
    }
    // The last attempt succeeded, so a step above 4 means that at least four failures were tried.
    EXPECT_GT(step, 4);
    EXPECT_EQ(said, updated);
    EXPECT_EQ(os::readFile(program), "new");
}

} // namespace
} // namespace zumiro::updater
