/*
 * Exercises the audit annex and register entries of the main menu inside a whole program, then
 * reads back the folders and workbooks they leave on disk. A folder choice or an answer is queued
 * on clerk before the click that will ask for it, and opened collects what the program shows the
 * user. The later cases turn to a missing viewer, a folder already there and writes that fail.
 */
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/shell.h"
#include "tests/app/program.h"
#include "tests/support/workbooks.h"

#include <QDir>
#include <QScopeGuard>

namespace zumiro {
namespace {

using testing::HasSubstr;
using testing::Not;

struct AuditMenu : testing::Test, test::Program {
    void run(const QString& entry)
    {
        clerk.pick({scratch("CC")});
        click(entry);
    }

    static qsizetype filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files).size(); }

    const QString workbooks = scratch("CC/Anexa1_10_2027_15.02.2027");
    const QString texts = scratch("CC/Anexa8_11_2027_15.02.2027");
};

TEST_F(AuditMenu, AnEmptyTownStillGetsEveryFile)
{
    run("AnexeleA1A10XLS1");
    run("Anexa81");
    EXPECT_EQ(opened, QStringList({workbooks, texts}));
    EXPECT_EQ(filesIn(workbooks), 10);
    EXPECT_EQ(filesIn(texts), 2);
    // No taxpayer was added, so these three rows are what the sheet holds without data; each text
    // likewise has a single line end.
    EXPECT_EQ(test::sheetRows(workbooks + "/A5 Matricola amenzi.xls").size(), 3);
    for (const auto& [name, content] : test::filesOf(texts))
        EXPECT_EQ(content.count("\r\n"), 1);

    for (const char* entry : {"PartiziPF", "PartiziPJ", "PartiziCumulat"}) {
        click(entry);
        EXPECT_THAT(opened.last().toStdString(), HasSubstr("RegPartizi"));
        EXPECT_EQ(test::leftoverCells(opened.last()), QStringList());
    }
    // Two folders from the annexes and three register workbooks.
    EXPECT_EQ(opened.size(), 5);
}

TEST_F(AuditMenu, AnnexesThatNoProgramShowsAreSaidToBeWhereTheyWereWritten)
{
    os::setDocumentOpener([](const QString&) { return false; });
    run("AnexeleA1A10XLS1");
    EXPECT_EQ(filesIn(workbooks), 10);
    const std::string said = clerk.said();
    EXPECT_THAT(said, HasSubstr("Informatie: Anexe CC: Fisierele sunt salvate in directorul\n" +
                                QDir::toNativeSeparators(workbooks).toStdString()));
    EXPECT_THAT(said, Not(HasSubstr("nu a reusit")));
}

TEST_F(AuditMenu, TodaysFolderIsReplacedOnlyWithConsent)
{
    os::makeFolder(texts);
    os::writeFile(texts + "/earlier.tsv", "x");

    // A cancelled chooser ends the export before the question about replacing, which has no answer
    // queued yet.
    clerk.pick({});
    click("Anexa81");
    clerk.answer("Il inlocuim?", Raspuns::Nu);
    run("Anexa81");
    EXPECT_EQ(filesIn(texts), 1);
    EXPECT_TRUE(opened.isEmpty());

    clerk.answer("Il inlocuim?", Raspuns::Da);
    run("Anexa81");
    EXPECT_FALSE(os::exists(texts + "/earlier.tsv"));
    EXPECT_EQ(opened, QStringList{texts});
}

TEST_F(AuditMenu, AFolderThatCouldNotBeMadeOrFilledIsNotOpened)
{
    // A plain file holds the name that the parent folder needs.
    os::writeFile(scratch("CC"), "a file in the way");
    run("AnexeleA1A10XLS1");
    EXPECT_THAT(clerk.said(), HasSubstr("Eroare"));

    os::removeFile(scratch("CC"));
    // The hook would outlive the test, so the guard that clears it is armed before it is set.
    const auto unhook = qScopeGuard([] { os::setFileHook({}); });
    os::setFileHook([](os::FileOperation operation, const QString& path) {
        if (operation == os::FileOperation::Write && path.contains("A3 Matricola"))
            throw Error("Discul este plin!");
    });
    run("AnexeleA1A10XLS1");
    EXPECT_THAT(clerk.said(), HasSubstr("Discul este plin!"));
    // The run stops at the failing file and keeps what is there: 3 files, not 10.
    EXPECT_EQ(filesIn(workbooks), 3);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace zumiro
