/*
 * Checks that tables pass between this engine and other programs in both directions. Sample files
 * of other makers are read, refused or updated through columnOf and change; tables written here
 * are read by Python's dbfread and by LibreOffice. The last test writes a number through a wide
 * layout and reads it through a narrow one of the same file, to show that it is refused and not
 * cut short.
 */
#include "tests/platform/dbase/ledger.h"
#include "tests/support/documents.h"

#include <QDir>

namespace zumiro::dbase {
namespace {

using testing::ElementsAre;

// Reads one column as text, in the order of the scan. The path is split because a Database is
// opened on a folder and the table is then named within it. An unreadable table or column ends in
// an Error, which the refusal test relies on.
QStringList columnOf(const QString& path, const QString& column)
{
    Database db(QFileInfo(path).path(), Database::Owner::OtherProgram);
    ReadTransaction tx(db);
    const Table& table = tx.table(QFileInfo(path).fileName());
    QStringList values;
    for (auto cursor = table.scan(); cursor.next();)
        values << table.field(column).readText(cursor.record());
    return values;
}

class SampleTables : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test bodies from running, so they may take the samples as
        // present.
        if (samples.isEmpty())
            GTEST_SKIP() << "the sample files are not beside the project";
    }

    const QString samples = test::samplePath("dbf");
};

TEST_F(SampleTables, AreReadCorrectly)
{
    const struct {
        const char *file, *column;
        qsizetype rows;
        QStringList first;
    } cases[] = {
        {"ruby-dbf/dbase_03.dbf", "Date_Visit", 14, {"12.07.2005"}},
        {"ruby-dbf/dbase_03.dbf", "Max_PDOP", 14, {"5.2"}},
        {"ruby-dbf/dbase_8b.dbf", "FLOAT", 10, {"1.2346", "2"}},
        {"ruby-dbf/dbase_8c.dbf", "ID", 10, {"1", "2"}},
        {"dbfread/people.dbf", "NAME", 2, {"Alice", "Bob"}},
        {"php-xbase/dBaseIII_nomemo.dbf", "VITG", 10, {"223717"}},
        {"php-xbase/dBaseVII_int.dbf",
         "int",
         6,
         {"1", "-1", "5000000", "-5000000", "2147483647", "-2147483647"}},
        {"php-xbase/dBaseVII_double.dbf", "double", 5, {"-199.99", "-74.62", "43.65", "150.48", "0"}},
    };
    // The row count covers the whole table, but only as many values as the case lists are
    // compared.
    for (const auto& [file, column, rows, first] : cases) {
        const QStringList values = columnOf(samples + '/' + file, column);
        EXPECT_EQ(values.size(), rows) << file;
        EXPECT_EQ(values.mid(0, first.size()), first) << file;
    }
}

TEST_F(SampleTables, AreRefusedClearly)
{
    // The column is left empty where the table itself is to be refused, before any column matters.
    const struct {
        const char *file, *column, *message;
    } cases[] = {
        {"ruby-dbf/dbase_02.dbf", "", "format acceptat"},
        {"ruby-dbf/dbase_31.dbf", "", "format acceptat"},
        {"ruby-dbf/cp1251.dbf", "", "format acceptat"},
        {"ruby-dbf/polygon.dbf", "", "deteriorata"}, // no columns
        {"ruby-dbf/dbase_8b.dbf", "MEMO", "coloana MEMO"},
        {"dbfread/invalid_value.dbf", "BIRTHDATE", "coloana BIRTHDATE"},
        {"dbfread/people.dbf", "AGE", "nu are coloana AGE"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { columnOf(samples + '/' + c.file, c.column); }, FailsWith(c.message)) << c.file;
}

TEST_F(SampleTables, AreUpdatedByTheirOwnHeaderDespiteAForeignIndex)
{
    // The copies get names in capitals but are opened in small letters, so the table must be found
    // whatever the case of its name.
    for (const QString level : {"level4", "level7"}) {
        const QTemporaryDir folder;
        for (const char* extension : {".dbf", ".mdx"})
            os::writeFile(folder.filePath(level.toUpper() + extension),
                          os::readFile(samples + "/generated-fpc/" + level + extension));

        Database db(folder.path());
        change(db, [&](WriteTransaction& tx) {
            Table& table = tx.table(level + ".dbf");
            // Several rows hold 37, so the cursor has to go on after a removal.
            for (auto cursor = table.find(table.field("ID"), 37); cursor.next();)
                table.remove(cursor);
            // Starting from a blank record leaves the columns other than ID empty, whatever
            // columns the sample has.
            QByteArray record = table.blankRecord();
            table.field("ID").write(record.data(), -7);
            table.append(record);
            tx.PackTabel(level + ".dbf");
        });

        QStringList expected;
        // The sample's IDs run 37, 74, 10 and so on. As 101 is prime, 37 returns every 101 rows,
        // at i = 1, 102, 203, 304 and 405, so 495 of the 500 rows remain, and -7 follows them.
        for (int i = 1; i <= 500; ++i)
            expected << QString::number(37 * i % 101);
        expected.removeAll("37");
        EXPECT_EQ(columnOf(folder.filePath(level + ".dbf"), "ID"), expected << "-7");
    }
}

TEST(IndependentReaders, ReadOurTables)
{
    // The first row tries a negative key, letters outside ASCII and an area that uses all eight
    // digits of its column. The last has neither area nor day, which dbfread shows as 0.0 and
    // None. The removed row 5 must show in neither reader.
    Ledger ledger({{-12, "Ţăran", 9854.1245_fx, QDate(2027, 2, 1)}, {5, "gone"}, {7, "b"}});
    change(ledger.db, [](WriteTransaction& tx) {
        tx.remove<Entry>("ID", 5);
        tx.AdaugaIndex("ID", "Entry.dbf");
    });
    const QString table = ledger.folder.filePath("Entry.dbf");

    const char* script = "import sys, dbfread\nfor r in dbfread.DBF(sys.argv[1]): print(*r.values())";
    EXPECT_EQ(test::outputOf("/usr/bin/python3", {"-X", "utf8", "-c", script, table}),
              "-12 Ţăran 9854.1245 2027-02-01\n7 b 0.0 None\n");

    // Without a window LibreOffice does not ask for the code page, so only the plain letters are checked.
    const QString csv = test::savedByLibreOffice(table, "csv", ledger.folder.path());
    EXPECT_THAT(os::readFile(csv).toStdString(), testing::ContainsRegex("ran,9854.1245,.*\n7,b,0[.0]*,\n"));
}

// The narrow view of AutoDet.dbf: an int member, declared with six digits.
struct Vehicle {
    int Capacit = 0;
};

inline const RowLayout& layoutOf(const Vehicle*)
{
    static const auto layout = RowLayout::of<Vehicle>(
        "AutoDet.dbf", [](Vehicle& row) -> Columns { return {number("Capacit", row.Capacit, 6)}; });
    return layout;
}

/// As another program makes the table, with room for twelve digits.
struct WideVehicle {
    std::int64_t Capacit = 0;
};

// Names the same file and column as the layout of Vehicle, so what is written through one is read
// through the other.
inline const RowLayout& layoutOf(const WideVehicle*)
{
    static const auto layout = RowLayout::of<WideVehicle>(
        "AutoDet.dbf", [](WideVehicle& row) -> Columns { return {number("Capacit", row.Capacit, 12)}; });
    return layout;
}

TEST(IndependentReaders, SeeTheNumberThatIsTooLargeForUsWhichIsRefusedByItsRow)
{
    const std::int64_t tooLarge = (std::int64_t(1) << 32) + 1000; // would wrap round into 1000
    const struct {
        std::int64_t wide;
        const char* message;
    } cases[] = {
        {tooLarge, "Valoarea 4294968296 din coloana Capacit a tabelei AutoDet.dbf, randul 3, este "
                   "prea mare pentru program!"},
        {-tooLarge, "Valoarea -4294968296 din coloana Capacit a tabelei AutoDet.dbf, randul 3, este "
                    "prea mica pentru program!"},
    };
    // Each sign has its own message, prea mare or prea mica.
    for (const auto& [wide, message] : cases) {
        const QTemporaryDir folder;
        Database db(folder.path());
        change(db, [&](WriteTransaction& tx) {
            tx.createTable<WideVehicle>();
            // 2,147,483,647 is the largest int and has more than the six digits of Vehicle's
            // layout, yet it must be read: the member's type sets the limit, not the declared
            // width. The value out of range comes third, hence randul 3 in the message.
            tx.insert(std::vector<WideVehicle>{{1600}, {2'147'483'647}, {wide}});
        });

        const char* script = "import sys, dbfread\nfor r in dbfread.DBF(sys.argv[1]): print(*r.values())";
        EXPECT_EQ(test::outputOf("/usr/bin/python3", {"-c", script, folder.filePath("AutoDet.dbf")}),
                  QString("1600\n2147483647\n%1\n").arg(wide));
        EXPECT_THAT([&] { ReadTransaction(db).all<Vehicle>(); }, FailsWith(message));
        // Reading row by row must refuse the value just as reading all at once does.
        EXPECT_THAT([&] { ReadTransaction(db).forEach<Vehicle>({}, [](const Vehicle&) {}); },
                    FailsWith(message));

        // Once the offending row is gone the same table reads normally, so the refusal did no
        // lasting harm.
        change(db, [&](WriteTransaction& tx) { tx.remove<WideVehicle>("Capacit", wide); });
        EXPECT_EQ(ReadTransaction(db).all<Vehicle>().back().Capacit, 2'147'483'647);
    }
}

} // namespace
} // namespace zumiro::dbase
