/*
 * Compares the templates built into the program with their sources, then checks how they are
 * written to a user's folder: missing ones are added, edited ones are kept, and one is put back
 * only on request.
 */
#include "core/documents/templates.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "tests/support/files.h"

#include <QTemporaryDir>

namespace zumiro {
namespace {

TEST(Templates, EveryFileIsCarried)
{
    for (const auto& [name, content] : test::filesOf(test::sourcePath("templates"))) {
        // A sheet source is carried under an .xls name. Chopping five letters keeps the dot, so
        // "a.sheet" is looked up as "A.XLS"; the capitals also check that case does not matter.
        if (name.endsWith(".sheet"))
            EXPECT_TRUE(carriesTemplate(name.chopped(5).toUpper() + "XLS")) << qPrintable(name);
        else
            EXPECT_TRUE(templateBytes(name.toUpper()) == content) << qPrintable(name);
    }
    EXPECT_FALSE(carriesTemplate("Absent.pdf"));
    EXPECT_THROW(templateBytes("Absent.pdf"), Error);
}

TEST(Templates, MissingOnesAreWrittenAndEditedOnesKept)
{
    const QTemporaryDir folder;
    // Spelled in another case than the template, yet it has to count as ITL016.rtf, or the edited
    // text would be lost.
    os::writeFile(folder.filePath("itl016.RTF"), "edited");
    VerificaModele(folder.path());
    EXPECT_EQ(os::readFile(folder.filePath("PVAutoIn.rtf")), templateBytes("PVAutoIn.rtf"));
    EXPECT_EQ(os::readFile(folder.filePath("ITL016.rtf")), "edited");
    EXPECT_FALSE(os::exists(folder.filePath("Chitanta.rtf"))) << "not among the editable ones";

    // Makes file operations fail until the hook is cleared. restoreTemplate must answer false
    // rather than let the error out, and leave the edited file whole.
    os::setFileHook([](os::FileOperation, const QString&) { throw Error("open in another program"); });
    EXPECT_FALSE(restoreTemplate(folder.path(), "ITL016.rtf"));
    os::setFileHook({});
    EXPECT_EQ(os::readFile(folder.filePath("ITL016.rtf")), "edited");
    EXPECT_TRUE(restoreTemplate(folder.path(), "ITL016.rtf"));
    EXPECT_EQ(os::readFile(folder.filePath("ITL016.rtf")), templateBytes("ITL016.rtf"));
}

} // namespace
} // namespace zumiro
