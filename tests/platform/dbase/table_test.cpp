/*
 * Exercises storing, looking up, indexing and damaging DBF tables in a real folder that Ledger
 * sets up. Writes go through change, which commits, or through a WriteTransaction that is let go
 * uncommitted. namesWith then looks up in a ReadTransaction of its own, so it shows what reached
 * the files. Where a second Database on the same folder plays another computer, ledger.db looks up
 * before and after each of its changes, so whatever it remembered has gone stale when it is asked
 * again.
 */
#include "tests/platform/dbase/ledger.h"

namespace zumiro::dbase {
namespace {

using testing::ElementsAre;

QStringList namesWith(Database& db, int ID)
{
    QStringList names;
    for (const Entry& entry : ReadTransaction(db).where<Entry>("ID", ID))
        names << entry.NAME;
    return names;
}

TEST(Table, KeepsValuesAndCutsOnlyText)
{
    // The 15 characters of the name are cut to the column's ten, and its comma-below letters come
    // back with cedillas. The numbers sit at the edge of their columns: -999,999 and -9999.9999
    // fit, while the next test has 1,000,000 and 10,000 refused.
    Ledger ledger({{-999'999, "Știință și artă", 9854.1245_fx, QDate(2027, 2, 1)}, {.AREA = -9999.9999_fx}});
    EXPECT_THAT(ledger.entries(), ElementsAre(Entry{-999'999, "Ştiinţă şi", 9854.1245_fx, QDate(2027, 2, 1)},
                                              Entry{.AREA = -9999.9999_fx}));
}

TEST(Table, RefusesANumberThatDoesNotFitAndWritesNothing)
{
    Ledger ledger;
    const auto before = test::filesOf(ledger.folder.path());
    const std::pair<Entry, const char*> cases[] = {{{.ID = 1'000'000}, "coloana ID"},
                                                   {{.AREA = 10'000}, "coloana AREA"}};
    for (const auto& [entry, column] : cases) {
        // The good row goes first, so a writer that stored rows before checking them all would
        // leave ID 1 behind and change the files.
        const std::vector<Entry> entries = {{.ID = 1}, entry};
        EXPECT_THAT([&] { change(ledger.db, [&](auto& tx) { tx.insert(entries); }); }, FailsWith(column));
    }
    EXPECT_EQ(test::filesOf(ledger.folder.path()), before);
}

TEST(Table, ATransactionSeesItsOwnChangesAndAnAbandonedOneLeavesNoTrace)
{
    Ledger ledger({{1, "a"}, {2, "b"}, {1, "c"}});
    {
        // This transaction ends with its block and without a commit. Inside it, "a" is gone and
        // the update by ID 1 meets "c" and the freshly inserted "d", hence 2; afterwards the
        // look-ups find "a" and "c" unchanged.
        WriteTransaction tx(ledger.db);
        tx.removeIf<Entry>({"NAME"}, [](const Entry& entry) { return entry.NAME == "a"; });
        tx.insert(Entry{1, "d"});
        EXPECT_EQ(tx.update<Entry>("ID", 1, [](Entry& entry) { entry.NAME += '!'; }), 2);
        EXPECT_THAT(tx.all<Entry>(), ElementsAre(Entry{2, "b"}, Entry{1, "c!"}, Entry{1, "d!"}));
    }
    change(ledger.db, [](auto& tx) { tx.insert(Entry{2, "e"}); });
    EXPECT_THAT(namesWith(ledger.db, 1), ElementsAre("a", "c"));
    EXPECT_THAT(namesWith(ledger.db, 2), ElementsAre("b", "e"));
}

TEST(Table, AFilteredReadGivesTheKeptRowsWholeAndTheOthersNot)
{
    Ledger ledger({{1, "a", 1, QDate(2027, 1, 1)}, {2, "b", 2}, {3, "a", 3, QDate(2027, 3, 3)}, {4, "a"}});
    std::vector<Entry> kept;
    // The first list names the columns that the condition needs, the second those that the
    // receiver needs besides. NAME is filled in for the receiver too, though only the first list
    // has it.
    ReadTransaction(ledger.db).forEachWhere<Entry>(
        {"NAME"}, [](const Entry& entry) { return entry.NAME == "a"; }, {"ID", "DAY"},
        [&](const Entry& entry) { kept.push_back(entry); });
    // AREA was named by neither list, so it is not read.
    EXPECT_THAT(kept, ElementsAre(Entry{1, "a", 0, QDate(2027, 1, 1)}, Entry{3, "a", 0, QDate(2027, 3, 3)},
                                  Entry{4, "a"}));
}

TEST(Table, IndexesFollowWhatAnotherComputerDoes)
{
    Ledger ledger({{1, "a"}, {2, "b"}, {1, "c"}});
    Database other(ledger.folder.path());
    // This look-up comes before the other computer's first change, so the later ones must bring
    // known rows up to date and not start from nothing.
    EXPECT_THAT(namesWith(ledger.db, 1), ElementsAre("a", "c"));
    const QTemporaryDir aside;

    change(other, [](auto& tx) { tx.insert(Entry{1, "d"}); });
    EXPECT_THAT(namesWith(ledger.db, 1), ElementsAre("a", "c", "d"));

    // "b" now joins ID 1 and is expected between "a" and "c": matches come in the order of the
    // rows, not in the order in which they came to match.
    change(other,
           [](WriteTransaction& tx) { tx.update<Entry>("NAME", "b", [](Entry& entry) { entry.ID = 1; }); });
    EXPECT_THAT(namesWith(ledger.db, 1), ElementsAre("a", "b", "c", "d"));

    // Packing moves the rows up, so remembered row numbers no longer hold. Of a, b, c and d the
    // first goes and "e" comes, which leaves 4 records.
    change(other, [](WriteTransaction& tx) {
        tx.remove<Entry>("NAME", "a");
        tx.insert(Entry{3, "e"});
        tx.PackTabel("ENTRY.DBF");
    });
    EXPECT_THAT(namesWith(ledger.db, 3), ElementsAre("e"));
    EXPECT_EQ(ReadTransaction(ledger.db).table<Entry>().recordCount(), 4U);

    // A restored copy has the same stamp, and then grows other rows in the same places.
    QFile::copy(ledger.folder.filePath("Entry.dbf"), aside.filePath("copy"));
    change(other, [](auto& tx) { tx.insert(Entry{4, "lost"}); });
    EXPECT_THAT(namesWith(ledger.db, 4), ElementsAre("lost"));
    // Both steps share one transaction, so ledger.db never sees the copy alone. "f" takes the
    // fifth place, where "lost" stood, and the number of records is the same as before.
    change(other, [&](auto& tx) {
        tx.copyFile(aside.filePath("copy"), "Entry.dbf");
        tx.insert(Entry{3, "f"});
    });
    EXPECT_THAT(namesWith(ledger.db, 3), ElementsAre("e", "f"));
}

TEST(Table, TheIndexFileSparesReadingTheTableAndIsDisposable)
{
    std::vector<Entry> entries;
    for (int i = 0; i < 80'000; ++i)
        entries.push_back({i, QString::number(i)});
    Ledger ledger(entries);
    const QString indexFile = ledger.folder.filePath("Entry.mdx");
    // Counts the file operations on the .dbf during one look-up. The Database is new each time, so
    // nothing remembered from an earlier look-up can lower the count. The hook refers to the local
    // counter and must be taken off before the function returns.
    const auto readsOfFirstLookUp = [&] {
        Database fresh(ledger.folder.path());
        int reads = 0;
        os::setFileHook([&](auto, const QString& path) { reads += path.endsWith(".dbf"); });
        EXPECT_THAT(namesWith(fresh, 777), ElementsAre("777"));
        os::setFileHook({});
        return reads;
    };
    const int withoutIndex = readsOfFirstLookUp();

    change(ledger.db, [](auto& tx) { tx.AdaugaIndex("ID", "Entry.dbf"); });
    // Byte 28 of a dBASE header tells whether the table has an index file beside it; it must
    // change together with the .mdx.
    EXPECT_EQ(os::readFile(ledger.folder.filePath("Entry.dbf")).at(28), 1);
    EXPECT_LT(readsOfFirstLookUp(), withoutIndex - 5);

    // With 800 bytes of the index overwritten, the look-up must still find "777", at the cost of
    // reading the table as if there were no index.
    os::File(indexFile, os::File::Mode::Write).write(6000, QByteArray(800, 'x'));
    EXPECT_GE(readsOfFirstLookUp(), withoutIndex);

    change(ledger.db, [](auto& tx) { tx.StergeIndex("Entry.dbf"); });
    EXPECT_EQ(os::readFile(ledger.folder.filePath("Entry.dbf")).at(28), 0);
    EXPECT_FALSE(os::exists(indexFile));
}

TEST(Table, AMissingEndByteIsBorneButAShortOrGarbledFileIsNamed)
{
    Ledger ledger({{1, "a"}});
    const QString path = ledger.folder.filePath("Entry.dbf");
    const QByteArray whole = os::readFile(path);

    os::writeFile(path, whole.chopped(1));
    change(ledger.db, [](auto& tx) { tx.insert(Entry{2, "b"}); });
    EXPECT_THAT(ledger.entries(), ElementsAre(Entry{1, "a"}, Entry{2, "b"}));

    // In turn: the end byte and four bytes of the row are missing; the file stops inside the first
    // column's description, which follows 32 bytes of header; it is empty; a letter stands in a
    // number.
    for (const QByteArray& damaged :
         {whole.chopped(5), whole.first(40), QByteArray(), QByteArray(whole).replace("0.0000", "0.0x00")}) {
        os::writeFile(path, damaged);
        EXPECT_THAT([&] { ledger.entries(); }, FailsWith("Entry.dbf"));
    }
}

} // namespace
} // namespace zumiro::dbase
