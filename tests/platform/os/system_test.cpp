/*
 * Holds the file, program, shell and registry functions to the same behaviour on each system.
 * Tests work in temporary folders of their own, except for the registry, where a random edition
 * number keeps runs apart. Differences that a caller could trip over are pinned down here: the
 * case of file names, the ownership of locks, links, and what a missing file or value gives.
 */
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/program_file.h"
#include "platform/os/registry.h"
#include "platform/os/shell.h"
#include "tests/support/files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

// What each system does in its own way, and must do alike.

namespace zumiro::os {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SystemFile, IsReadAndWrittenAtOffsetsUnderAnyName)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Chitanțe.dbf");
    {
        File file(path, File::Mode::Create);
        // Writing past the end of the new file leaves a gap, which must read as two zero bytes.
        // Reads that reach past the end give what there is, down to nothing.
        file.write(2, QByteArray("abc"));
        file.sync();
        EXPECT_EQ(file.read(0, 99), QByteArray("\0\0abc", 5));
        EXPECT_EQ(file.read(50, 99), "");
        file.resize(3);
        // The low 32 bits of this offset are zero, so an offset cut to 32 bits would read from the
        // start.
        EXPECT_EQ(file.read(std::int64_t(1) << 32, 1), ""); // not the first byte again
    }
    // Create opens a file that exists under a name differing in case: size 3 is that of the
    // resized file, where a new one would have 0. Replace, in contrast, empties it.
    EXPECT_EQ(File(folder.filePath("chitanțe.DBF"), File::Mode::Create).size(), 3);
    EXPECT_EQ(File(path, File::Mode::Replace).size(), 0);

    writeFile(path, "new");
    EXPECT_EQ(test::filesOf(folder.path()), (std::map<QString, QByteArray>{{"Chitanțe.dbf", "new"}}));
    removeFile(path);
    // Removing a file that is already gone is not an error.
    removeFile(path);
    EXPECT_THAT([&] { File(path, File::Mode::Write); },
                ThrowsMessage<Error>(HasSubstr("deschis: nu exista!")));
}

TEST(SystemFile, LocksBelongToTheOpenFile)
{
    const QTemporaryDir folder;
    File first(folder.filePath("lock"), File::Mode::Create);
    {
        // Two File objects in one process must exclude each other as two computers would, so a
        // lock may not belong to the whole process. Offsets 0 and 1 are locked independently.
        File second(first.path(), File::Mode::Create);
        EXPECT_TRUE(first.tryLock(1, File::Lock::Shared));
        EXPECT_FALSE(second.tryLock(1, File::Lock::Exclusive));
        EXPECT_TRUE(second.tryLock(1, File::Lock::Shared));
        EXPECT_TRUE(second.tryLock(0, File::Lock::Exclusive));
        EXPECT_FALSE(first.tryLock(0, File::Lock::Shared));
        second.unlock(0);
        EXPECT_TRUE(first.tryLock(0, File::Lock::Shared));
        first.unlock(1);
        // The first file has given up its own share, but the second still holds one. That goes
        // when the second is closed at the end of the block, and the same request then succeeds.
        EXPECT_FALSE(first.tryLock(1, File::Lock::Exclusive));
    }
    EXPECT_TRUE(first.tryLock(1, File::Lock::Exclusive));
}

/// A file whose space is reused must have no other name that still wants its content.
TEST(SystemFile, KnowsWhetherItHasASecondName)
{
    const QTemporaryDir folder;
    const QString one = folder.filePath("one.dbf"), two = folder.filePath("two.dbf");
    writeFile(one, "content");
    EXPECT_TRUE(hasOneName(one));
    ASSERT_TRUE(linkFile(one, two));
    EXPECT_FALSE(hasOneName(one));
    EXPECT_FALSE(hasOneName(two));
    removeFile(two);
    EXPECT_TRUE(hasOneName(one));
    // A folder, a missing file and a symbolic link also answer false, so true can be taken as
    // leave to reuse the space.
    EXPECT_FALSE(hasOneName(folder.path()));
    EXPECT_FALSE(hasOneName(folder.filePath("missing.dbf")));
#ifndef Q_OS_WIN // where making a link needs no privilege
    ASSERT_TRUE(QFile::link(one, folder.filePath("link.dbf")));
    EXPECT_FALSE(hasOneName(folder.filePath("link.dbf")));
#endif
}

TEST(ProgramFile, IsKnownToBeRun)
{
    const QTemporaryDir folder;
    const QString idle = folder.filePath("Zumiro.exe");
    EXPECT_FALSE(isBeingRun(idle));
    writeFile(idle, "program");
    EXPECT_FALSE(isBeingRun(idle));
    EXPECT_TRUE(isBeingRun(QCoreApplication::applicationFilePath()));
}

TEST(Shell, SaysWhenNoProgramOpensADocument)
{
    const QTemporaryDir folder;
    // Where the associations of programs with documents are kept, there are none.
    for (const char* place : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qputenv(place, folder.path().toLocal8Bit());
    // Neither the ending nor the zero bytes point to a known kind of document.
    const QString document = folder.filePath("chitanta.zumiro-test");
    writeFile(document, QByteArray(64, '\0'));
    // A document without a program gives NotOpened, which callers can tell apart; a missing one
    // gives an Error with a message.
    EXPECT_THROW(openDocument(document), NotOpened);
    EXPECT_THAT([&] { openDocument(folder.filePath("lipsa.pdf")); },
                ThrowsMessage<Error>(HasSubstr("nu poate fi deschis!")));
}

TEST(Registry, KeepsEachEditionsValues)
{
    // Windows has one registry for all tests and all runs.
    const int edition = QRandomGenerator::global()->bounded(1'000, 2'000'000'000);
    const QString folder = "\\\\server\\Primăria Șiria\\100% Date";
    EXPECT_EQ(CitesteReg(edition, "SERVER"), "");
    ScrieReg(edition, "SERVER", folder);
    ScrieReg(edition, "VER", "1.0001");
    EXPECT_EQ(CitesteReg(edition, "Server"), folder);
    EXPECT_EQ(CitesteReg(edition, "CALE"), "");
    EXPECT_EQ(CitesteReg(edition + 1, "SERVER"), "");
    // An emptied value reads like one never written, and its neighbour VER stays.
    ScrieReg(edition, "SERVER", "");
    EXPECT_EQ(CitesteReg(edition, "SERVER"), "");
    EXPECT_EQ(CitesteReg(edition, "VER"), "1.0001");
}

} // namespace
} // namespace zumiro::os
