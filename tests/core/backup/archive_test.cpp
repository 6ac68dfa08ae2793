/*
 * Checks the reader and writer of backup archives and the parser of the service's responses
 * against bytes put together by hand. The helpers number and entry build an archive piece by
 * piece, so a test can also lie about a count, a length or a checksum. The fixture unpacks such
 * bytes into a folder two levels deep, compares the files found there and watches the levels above
 * for strays. Damaged input has to end in an Error.
 */
#include "core/store/backup/archive.h"
#include "core/store/backup/command_file.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "tests/support/files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

namespace zumiro {
namespace {

using Files = std::map<QString, QByteArray>;

// Four bytes, lowest first: 2 becomes 02 00 00 00 and -1 becomes FF FF FF FF.
QByteArray number(qsizetype value)
{
    const qint32 little = qToLittleEndian(qint32(value));
    return {reinterpret_cast<const char*>(&little), sizeof little};
}

/// qCompress gives zlib's stream after a length of its own.
QByteArray entry(const QByteArray& name, const QByteArray& content, qsizetype sizeError = 0)
{
    // An entry is the name's length, the name, the size of the unpacked content and the stream.
    // The length of the stream is not stored, so a reader learns where the next entry begins by
    // unpacking this one. A sizeError of -1 announces 6 bytes for the 7 of "content".
    return number(name.size()) + name + number(content.size() + sizeError) + qCompress(content).mid(4);
}

class Unpacking : public testing::Test {
protected:
    /// What `unpack` writes from a file of these bytes; the test fails if any of it is outside its folder.
    Files unpacked(const QByteArray& bytes, auto unpack)
    {
        const QTemporaryDir outer;
        const QString folder = outer.filePath("a/b");
        os::makeFolder(folder);
        os::writeFile(outer.filePath("in"), bytes);
        unpack(outer.filePath("in"), folder);
        // The one file allowed outside is the input itself. A name that climbs one level would
        // land in a, and one that climbs two beside the input. If unpack throws, neither this
        // check nor the return is reached.
        EXPECT_EQ(test::filesOf(outer.path()).size() + test::filesOf(outer.filePath("a")).size(), 1u);
        return test::filesOf(folder);
    }

    Files fromArchive(const QByteArray& bytes)
    {
        return unpacked(bytes,
                        [&](const QString& in, const QString& folder) { DesfaArhiva(in, folder, silent); });
    }

    Files fromResponse(const QByteArray& bytes)
    {
        // The parsed response is kept in the fixture, so a test can look at it after the files;
        // the next call replaces it.
        return unpacked(bytes,
                        [&](const QString& in, const QString& to) { response = ParseazaRaspuns(in, to); });
    }

    Progress silent;
    ServiceResponse response;
};

TEST_F(Unpacking, AnArchiveIsCountsNamesAndZlibStreams)
{
    const QTemporaryDir folder;
    const QByteArray table = QByteArray("POPESCU ION      ").repeated(40000);
    // The empty folder and the empty file get no entry, so the count written is 1.
    os::makeFolder(folder.filePath("data/sub"));
    os::writeFile(folder.filePath("data/Şat.dbf"), table);
    os::writeFile(folder.filePath("data/empty.txt"), "");
    ScrieArhiva(folder.filePath("data"), folder.filePath("a.zmr"), silent);
    // The name is stored with one byte per letter, AA for Ş. The literal is split because the a
    // that follows would be read as another hex digit.
    EXPECT_TRUE(os::readFile(folder.filePath("a.zmr")) == number(1) + entry("\xAA"
                                                                            "at.dbf",
                                                                            table));
}

TEST_F(Unpacking, TheNextEntryIsFoundWhereverAStreamEnds)
{
    // Noise does not shrink, so these streams end just before, on and just after the reader's buffer.
    QByteArray noise(256 * 1024, 0);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // What the compression adds to noise, without the four bytes that qCompress puts in front.
    // Content shortened by this much gives a stream of about 262144 bytes, and extra shifts its
    // end by up to 6 either way.
    const qsizetype overhead = qCompress(noise).size() - 4 - noise.size();
    for (qsizetype extra = -6; extra <= 6; ++extra) {
        const QByteArray content = noise.first(noise.size() - overhead + extra);
        EXPECT_TRUE((fromArchive(number(2) + entry("a", content) + entry("b", "end")) ==
                     Files{{"a", content}, {"b", "end"}}));
    }
}

TEST_F(Unpacking, EntriesInsideAnEntryStayThere)
{
    // Noise is stored as it is, so the inner archive's entries show in the outer one's bytes.
    QByteArray noise(32 * 1024, 0);
    QRandomGenerator(2).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QByteArray inner =
        number(2) + entry("inner.dbf", noise.first(9000)) + entry("parts0", noise.mid(9000, 99));
    const QByteArray kept = noise.mid(10000, 1000) + inner + noise.mid(20000);
    // Unless the inner archive appears unchanged in the compressed bytes, the checks below would
    // prove nothing.
    ASSERT_TRUE(qCompress(kept).contains(inner));

    // Three entries give two files, because the later of two entries with the same name wins.
    EXPECT_EQ(fromArchive(number(3) + entry("kept.zmr", kept) + entry("parts0", "a name like any") +
                          entry("kept.zmr", "the later one")),
              (Files{{"kept.zmr", "the later one"}, {"parts0", "a name like any"}}));
    EXPECT_EQ(fromArchive(number(1) + entry("kept.zmr", kept)), (Files{{"kept.zmr", kept}}));
}

/// Not the places inside an entry that look like entries, nor the entries of an archive cut short.
TEST_F(Unpacking, NothingIsWrittenUntilTheArchiveIsKnownWhole)
{
    QByteArray noise(32 * 1024, 0);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QByteArray inner =
        number(2) + entry("inner.dbf", noise.first(9000)) + entry("b", noise.mid(9000, 99));
    const QByteArray whole = number(2) + entry("kept.zmr", noise.first(100) + inner) + entry("last", "end");
    int writes = 0;
    // The path keeps the fixture's own writing of the input file out of the count.
    os::setFileHook([&](os::FileOperation operation, const QString& path) {
        writes += operation == os::FileOperation::Write && path.contains("/a/b/");
    });
    EXPECT_THROW(fromArchive(whole.chopped(1)), Error);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(fromArchive(whole).size(), 2u);
    // The hook refers to the local counter, so it has to be removed before the test ends.
    os::setFileHook({});
    EXPECT_EQ(writes, 2) << "each entry's one block";
}

TEST_F(Unpacking, NamesInAnArchiveLoseTheirFolders)
{
    // Backslash, slash and colon all end a folder part, and what follows the last of them is the
    // name.
    EXPECT_EQ(fromArchive(number(3) + entry("..\\..\\x.dbf", "1") + entry("../y", "2") + entry("C:z", "3")),
              (Files{{"x.dbf", "1"}, {"y", "2"}, {"z", "3"}}));
    EXPECT_EQ(fromArchive(number(0)), Files());
}

TEST_F(Unpacking, ADamagedOrLyingArchiveIsRefused)
{
    const QByteArray good = number(2) + entry("a.dbf", "first table") + entry("b.dbf", "second table");
    // Every cut is tried, from no bytes at all to all but the last.
    for (qsizetype length = 0; length < good.size(); ++length)
        EXPECT_THROW(fromArchive(good.first(length)), Error) << length;

    // The first case flips one bit in the checksum that ends the last stream. The largest size is
    // announced for 7 real bytes, so that entry fails for what is missing and not for its size. A
    // name that comes down to the parent folder or to a Windows device is refused, not skipped.
    const std::pair<const char*, QByteArray> cases[] = {
        {"checksum", good.chopped(1) + char(good.back() ^ 1)},
        {"fewer files counted", number(1) + good.mid(4)},
        {"more bytes than announced", number(1) + entry("a", "content", -1)},
        {"fewer bytes than announced", number(1) + entry("a", "content", 2'000'000'000)},
        {"endless name", number(1) + number(2'000'000'000) + "a"},
        {"negative name", number(1) + number(-1) + "a"},
        {"the parent folder", number(1) + entry("a/..", "content")},
        {"a device", number(1) + entry("com1.dbf", "content")},
        {"the largest size", number(1) + entry("a", "content", largestArchivedFile - 7)},
        {"no files, then one", number(0) + entry("a", "content")},
        {"fewer than none", number(-1)},
    };
    for (const auto& [lie, bytes] : cases)
        EXPECT_THROW(fromArchive(bytes), Error) << lie;
}

/// The largest file that an entry holds is the largest size that the reader takes; one byte more is
/// refused before the archive is begun.
TEST(Archiving, AFileLargerThanAnEntryHoldsIsRefused)
{
    const QTemporaryDir folder;
    os::makeFolder(folder.filePath("data"));
    QFile large(folder.filePath("data/Mare.dbf"));
    // Resizing gives the file its length without writing that many bytes.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(largestArchivedFile + 1));
    large.close();
    Progress silent;
    EXPECT_THAT([&] { ScrieArhiva(folder.filePath("data"), folder.filePath("a.zmr"), silent); },
                FailsWith("Fisierul Mare.dbf este prea mare pentru arhiva!"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(Unpacking, AResponseGivesItsLinesAndAttachments)
{
    // Commands are read in either letter case, up to the line with /end. The attachments follow it
    // end to end: 10 bytes for Stoc.dbf, 2 that are passed over because their name is a folder,
    // and 5 for x. The /PASS NO within the first is content, so the password still counts as
    // right.
    EXPECT_EQ(fromResponse("/codconf NO\r\n/DATAIN\r\n/MSG_DLG  Bine a\xFEi venit \r\n/OTHER 1\r\n"
                           "#ATTACH ..\\..\\Stoc.dbf : 10\r\n#ATTACH .. : 2\r\n#ATTACH C:x : 5\r\n /end\r\n"
                           "/PASS NO\r\n--12345"),
              (Files{{"Stoc.dbf", "/PASS NO\r\n"}, {"x", "12345"}}));
    EXPECT_FALSE(response.wrongPassword);
    EXPECT_EQ(response.needsVerification, true);
    EXPECT_EQ(response.createdOn, QString(""));
    EXPECT_EQ(response.messages, QStringList{"Bine aţi venit"});

    // After a wrong password nothing more is read: neither the message nor the attachment arrives.
    EXPECT_EQ(fromResponse("/PASS no\r\n/MSG_DLG unread\r\n#ATTACH a : 1\r\n/END\r\nx"), Files());
    EXPECT_TRUE(response.wrongPassword && response.messages.isEmpty());

    fromResponse("/CODCONF no\r\n/PASS NO\r\n");
    EXPECT_EQ(response.needsVerification, false);
    EXPECT_FALSE(response.wrongPassword) << "the last line is never a command";
}

TEST_F(Unpacking, ALyingResponseIsRefused)
{
    // Three bytes follow the end line, so 3 would be the one true size.
    for (const char* size : {"4", "2", "-3", "x", "9223372036854775807"})
        EXPECT_THROW(fromResponse(QByteArray("#ATTACH a : ") + size + "\r\n/END\r\nabc"), Error) << size;
    EXPECT_THROW(fromResponse("#ATTACH a : 3\r\nabc"), Error);
    // Such a line is valid by itself, and a short response without an end line is accepted above;
    // 10000 of them, 160000 bytes, are refused.
    EXPECT_THROW(fromResponse(QByteArray("/MSG_DLG again\r\n").repeated(10000)), Error);
}

} // namespace
} // namespace zumiro
