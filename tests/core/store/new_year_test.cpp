/*
 * Checks how last year's data folder is taken over into a new, empty one. The NewYear fixture
 * writes a small previous year with known debts, runs FacImport on it through takeOver(), and
 * compares the resulting rows, the report and the files of both years. Data flows one way: the
 * previous folder gives its tables and is changed only in its settings file, which notes where the
 * data went and that the year is closed. Two tests break the take-over at successive file
 * operations, by an exception or by the death of a child process, and accept only the old data or
 * the complete new data. A folder that already holds households refuses another take-over, so
 * tests that need several runs use a fresh Office or restore the files.
 */
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "core/store/login.h"
#include "core/store/new_year/take_over.h"
#include "core/store/schema.h"
#include "core/store/settings_file.h"
#include "platform/base/error.h"
#include "platform/os/registry.h"
#include "tests/support/child_process.h"
#include "tests/support/office.h"

#include <QDir>

namespace zumiro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ImportReport takeOver(Session& session, const QString& from, ImportChoices choices = {})
{
    Progress silent;
    return FacImport(session, from, choices, silent);
}

// The arguments are the program folder, the previous data folder and the number of the file
// operation to die at. The hook is set after the session is built, so the process cannot die while
// opening it.
const test::ChildProgram dyingTakeOver("dyingTakeOver", [](const QStringList& arguments) {
    Session session(Folders::local(arguments[0]));
    test::atFileOperation(arguments[2].toInt(), test::ChildProgram::die);
    takeOver(session, arguments[1]);
});

/// The same table with the header of dBase 7.
QByteArray asLevel7(const QByteArray& table)
{
    // The first 32 bytes stay as they are and 36 bytes with the language driver's name follow, so
    // the column descriptors start at byte 68 instead of 32.
    QByteArray header = table.left(32) + QByteArray("DBWINUS0").leftJustified(36, '\0');
    int at = 32;
    // An old descriptor has 32 bytes: the name in the first 11, the type at 11, length and
    // decimals at 16 and 17. The new one has 48, with the name widened to 32 and those three bytes
    // right after it. A carriage return ends the list.
    for (; table[at] != '\r'; at += 32)
        header += (table.mid(at, 11).leftJustified(32, '\0') + table[at + 11] + table.mid(at + 16, 2))
                      .leftJustified(48, '\0');
    header += '\r';
    header[0] = 4;
    // The header's length goes in low byte first, and only now that the header is complete,
    // because readers find the first record by it. Two columns give 68 + 2 * 48 + 1 = 165.
    header[8] = char(header.size());
    header[9] = char(header.size() >> 8);
    // The records are copied unchanged from where the old header ended. Without uchar, a length
    // byte of 128 or more could count as negative and cut the table at the wrong place.
    return header + table.mid(uchar(table[8]) + 256 * uchar(table[9]));
}

/// Columns no wider than their digits, as other programs make them.
template <class Row>
void createNarrow(WriteTransaction& tx)
{
    std::vector<dbase::Field> fields = dbase::rowLayout<Row>().fields();
    // std::exchange returns the old `digits` while setting it to 0, so the length takes that value
    // and no second pass is needed.
    for (dbase::Field& field : fields)
        field.length = std::exchange(field.digits, 0);
    tx.createTable(dbase::rowLayout<Row>().table(), fields);
}

// Test and office in one: `db` and `session` belong to the new year, while `previous` is just a
// path that is opened when needed.
struct NewYear : testing::Test, test::Office {
    const QString previous = scratch("Zumiro 2026/Data");

    /// Writes last year's folder as another program would have left it.
    template <class... Rows>
    void makePreviousYear(const Rows&... more)
    {
        os::makeFolder(previous);
        Database old(previous);
        CreeazaTabele(old);
        WriteTransaction tx(old);
        // Replaces the tables that CreeazaTabele has just made, so it has to come before any row
        // is inserted.
        createNarrow<Pag1>(tx);
        createNarrow<Pag8>(tx);
        addRegister(tx);
        addDebts(tx);
        (tx.insert(more), ...);
        // The debts made by the take-over are numbered from here: two of them get 900 and 901 and
        // leave the counter at 902.
        ScrieContor(tx, serverSection, "IDDAT", 900);
        tx.writeFile("Somatie.rtf", "{\\rtf1 2026}");
        tx.commit();

        // Control goes after the commit is done with it, so the take-over meets a previous year
        // that has no such folder.
        QDir(previous + "/Control").removeRecursively();
        for (auto [name, content] : test::filesOf(previous)) {
            // Byte 28 of a dBase header says that the table has an index file. The new year's copy
            // must come out with 0 there.
            if (name.endsWith(".dbf", Qt::CaseInsensitive))
                content[28] = 1;
            // Where the file system ignores case, writing over the file would keep its old
            // spelling, so it is removed before the upper-case name is written.
            os::removeFile(previous + '/' + name);
            os::writeFile(previous + '/' + name.toUpper(),
                          name.startsWith("Pag") || name.startsWith("Sold") ? asLevel7(content) : content);
        }
    }

    // `pairs` alternates column names and values: {"L5A", "1", "L3B", "0.5"} fills CAMP[0],
    // VAL[0], CAMP[1] and VAL[1]. A name left without a value at the end is ignored. Number 7
    // reappears in the messages that the tests expect.
    static Debit document(Id IDGOS, const QString& CATEG, const QString& FISIER, const QStringList& pairs)
    {
        Debit debit{.IDGOS = IDGOS, .NR = 7, .CATEG = CATEG, .FISIER = FISIER};
        for (int pair = 0; pair < pairs.size() / 2; ++pair) {
            debit.CAMP[pair] = pairs[2 * pair];
            debit.VAL[pair] = pairs[2 * pair + 1];
        }
        return debit;
    }

    static void addRegister(WriteTransaction& tx)
    {
        // Taxpayer 2 has NOTAX set and must arrive without penalties, although the debts below
        // give it a MAJOR of 5 and documents with a PENDATA.
        tx.insert(std::vector<Gospodar>{{.IDGOS = 1, .SATUL = "LUNCA", .ROL = "10"},
                                        {.IDGOS = 2, .SATUL = "LUNCA", .ROL = "9", .NOTAX = "DA"}});
        tx.insert(std::vector<Pag1>{{1}, {2}});
        tx.insert(std::vector<Pag4>{{1}, {2}});
        // These old figures must not survive a take-over of the arrears: row 1 is worked out anew
        // and row 3 comes out blank. Taxpayer 2 has no row here, so one is added behind them.
        tx.insert(std::vector<Pag8>{{.IDGOS = 1, .LIN = {1, 2, 3, 4, 5}}, {.IDGOS = 3, .PEN = {6}}});
        // Building 2 left in 2026 and is not brought over. The date of building 3 stands for no
        // date, so that building stays.
        tx.insert(std::vector<Pag2>{{.IDCLAD = 1},
                                    {.IDCLAD = 2, .DATAOUT = QDate(2026, 5, 1)},
                                    {.IDCLAD = 3, .DATAOUT = QDate(1899, 12, 31)}});
        // Here the leaving date is a plain number: 46'100 counts as gone, 10'000 as still owned.
        tx.insert(std::vector<AutoDet>{{.IDDETA = 1, .DataOut = 46'100}, {.IDDETA = 2, .DataOut = 10'000}});
    }

    static void addDebts(WriteTransaction& tx)
    {
        // Buildings bring 200 + 101 for taxpayer 1, as REDUC does not lower the sum. SCUTIRE
        // cancels the whole 80 for land inside, and a DEPOZ of 60 leaves 40 of the 100 for
        // vehicles. For taxpayer 2, a DEPOZ with no debt beside it becomes a credit of 30.
        tx.insert(std::vector<SoldCalc>{
            {.IDGOS = 1,
             .GRUPA = impozitCladiri,
             .SUMA = 101,
             .REST = 101,
             .REDUC = 10,
             .DATOR = 200,
             .MAJOR = 7},
            {.IDGOS = 1, .GRUPA = impozitIntravilan, .SUMA = 80, .REST = 80, .SCUTIRE = 80},
            {.IDGOS = 1, .GRUPA = impozitTransport, .SUMA = 100, .REST = 100, .DEPOZ = 60},
            {.IDGOS = 2, .GRUPA = impozitCladiri, .SUMA = 10, .REST = 10, .MAJOR = 5},
            {.IDGOS = 2, .GRUPA = impozitIntravilan, .DEPOZ = 30},
        });
        // The documents add to the balances above. The sale of -20 turns taxpayer 2's 10 for
        // buildings into a credit of 10, and the 100 for vehicles becomes an arrear. The 50 for
        // Paza reaches no column, as the fees come from Datorii.
        tx.insert(std::vector<Debit>{
            {.IDGOS = 1,
             .GRUPA = impozitExtravilan,
             .CATEG = "Majorare",
             .PENDATA = QDate(2026, 6, 30),
             .SUMAC = 40},
            {.IDGOS = 2,
             .GRUPA = impozitCladiri,
             .CATEG = "Vanzare",
             .PENDATA = QDate(2026, 6, 30),
             .SUMAC = -20},
            {.IDGOS = 2,
             .GRUPA = impozitTransport,
             .CATEG = "Taxa",
             .PENDATA = QDate(2026, 10, 31),
             .SUMAC = 100},
            {.IDGOS = 2, .GRUPA = "Paza", .CATEG = "Taxa", .SUMAC = 50},
        });
        // The buildings row repeats the 101 of SoldCalc and must not be counted twice. Salubritate
        // gives 5 + 12 - 2 = 15, and the Amenzi row without amounts makes no debt. The fine of 145
        // and the rent of 15 become rows of Datorii, while Paza goes to LIN[10] as -4.
        tx.insert(std::vector<Datorii>{
            {.IDGOS = 1, .GRUPA = impozitCladiri, .SUMA = 101},
            {.IDGOS = 1, .GRUPA = "Salubritate", .SUMA = 12, .REST = 5, .REDUC = 2},
            {.IDGOS = 1, .GRUPA = "Amenzi"},
            {.IDGOS = 1,
             .DINDATA = QDate(2026, 4, 2),
             .GRUPA = "Amenzi",
             .DENUM = "Circulatie",
             .DOCJUS = "PV 5",
             .SUMA = 145},
            {.IDGOS = 2, .GRUPA = "Chirii", .REST = 15},
            {.IDGOS = 2, .GRUPA = "Paza", .REST = -4},
        });
    }

    /// The data folder as the next start finds it.
    std::map<QString, QByteArray> dataFiles()
    {
        // Nothing is read through this transaction. Opening it settles what a broken run left
        // behind, and it stays open while the files are collected; otherwise a half-finished state
        // could be compared.
        const ReadTransaction mended(db);
        return test::filesOf(db.folder());
    }

    /// As the previous year's program reads it, which first rolls back what a death left unfinished.
    bool previousIsClosed() const { return otherYearSettingOf("ADMINBLOCAT2026") == "DA"; }

    QString otherYearSettingOf(const QString& key) const
    {
        // A new Database for each call makes the answer come from the folder and not from what an
        // earlier reader had loaded.
        Database old(previous);
        return CitesteSet(old, serverSection, key);
    }

    /// Breaks a take-over at each of its file operations in turn. `brokenRun` tells whether it got there.
    void expectAllOrNothing(const std::function<bool(int)>& brokenRun, int stride)
    {
        makePreviousYear(document(1, "Cumparare", "PAG1", {"L1A", "2"}));
        const auto before = dataFiles();
        const QByteArray open = os::readFile(previous + "/Zumiro.set");
        const auto startOver = [&] {
            // Removes whatever is there now, so that files which only the take-over created do not
            // outlive the restoring.
            for (const auto& [name, content] : dataFiles())
                QFile::remove(db.folder() + '/' + name);
            for (const auto& [name, content] : before)
                os::File(db.folder() + '/' + name, os::File::Mode::Replace).write(0, content);
            // The control folder goes before the settings are put back, so that nothing recorded
            // in it is applied to them later.
            QDir(previous + '/' + Database::controlFolder).removeRecursively();
            os::writeFile(previous + "/Zumiro.set", open);
        };
        // An unbroken run supplies the one result that a broken run may have besides the old data.
        takeOver(session, previous);
        const auto after = dataFiles();
        startOver();

        int undone = 0;
        // Ends with the first run in which operation n was not reached. With a stride of 7, the
        // runs break at 1, 8, 15 and so on.
        for (int n = 1; brokenRun(n); n += stride) {
            // An undone run needs no restoring, so the next one also has to cope with what this
            // one left in the control folders. A completed run does, because a filled folder
            // refuses a take-over.
            if (dataFiles() == before) {
                ++undone;
                ASSERT_FALSE(previousIsClosed()) << "operation " << n;
            } else {
                ASSERT_TRUE(withoutStamps(dataFiles()) == withoutStamps(after)) << "operation " << n;
                startOver();
            }
        }
        // Guards against a hook that strikes too late or not at all, in which case the loop would
        // prove little.
        EXPECT_GT(undone, 10);
        // The run that ended the loop was not broken, so the new data must be in place.
        EXPECT_TRUE(withoutStamps(dataFiles()) == withoutStamps(after));
    }

    /// A table's header has the day of its writing, and a stamp that is never the same.
    static std::map<QString, QByteArray> withoutStamps(std::map<QString, QByteArray> files)
    {
        for (auto& [name, content] : files) {
            // The later range is removed first. Taking out bytes 1 to 3 before it would move the
            // stamp from 12 to 9.
            if (name.endsWith(".dbf", Qt::CaseInsensitive))
                content.remove(12, 16).remove(1, 3);
        }
        return files;
    }
};

TEST_F(NewYear, BringsTheArrearsPenaltiesCreditsAndFees)
{
    makePreviousYear();
    const ImportReport report = takeOver(session, previous);
    EXPECT_TRUE(report.skipped.isEmpty() && report.notClosed.isEmpty());

    // Land outside, buildings, land inside, vehicles; then the fees.
    const Pag8 first = {
        .IDGOS = 1,
        .LIN = {40, 200 + 101, 0, 100 - 60, 0, 0, 0, 0, 5 + 12 - 2},
        // 6 % of 40; carried, 12 % of 200, 9 % of 50 and 3 % of 51; exempt; 3 % of what the credit left.
        .PEN = {2, 7 + 24 + 5 + 2, 0, 1},
    };
    // Spared penalties, on the debit documents too, as the desk spared them.
    const Pag8 second = {
        .IDGOS = 2, .LIN = {0, 0, 0, 100, 0, 0, 0, 0, 0, 0, -4}, .SOLD = {0, 20 - 10, 30, 0}};
    EXPECT_THAT(all<Pag8>(), ElementsAre(first, Pag8{.IDGOS = 3}, second));

    // The rent of ROL 9 gets number 900 ahead of the fine of ROL 10, although it stands later in
    // the old table.
    const Datorii rent = {900, 2, {},    "LUNCA", "9", "Chirii", "",  "", 0, 0,
                          15,  0, "buc", 1,       0,   0,        "M", 0,  15};
    const Datorii fine = {901,
                          1,
                          QDate(2026, 4, 2),
                          "LUNCA",
                          "10",
                          "Amenzi",
                          "Circulatie",
                          "PV 5",
                          0,
                          0,
                          145,
                          0,
                          "buc",
                          1,
                          0,
                          0,
                          "M",
                          0,
                          145};
    EXPECT_THAT(all<Datorii>(), ElementsAre(rent, fine));
    EXPECT_EQ(CitesteContor(db, serverSection, "IDDAT"), 902);
    EXPECT_TRUE(all<SoldCalc>().empty() && all<Debit>().empty());

    // The folder now holds households, so a second take-over is refused instead of being mixed
    // with the first.
    EXPECT_THAT([&] { takeOver(session, previous); }, FailsWith("are deja numere de ROL"));
}

TEST_F(NewYear, TakesOverOnlyWhatWasChosen)
{
    makePreviousYear();
    // The arrears of Salubritate, those of the buildings, and how many fees became debts.
    using Outcome = std::tuple<Lei, Lei, std::size_t>;
    // With neither choice, LIN[1] keeps the 2 of the old row. The first brings the arrears of the
    // taxes, 301. The second brings the fees and two debts, and the taxes' arrears come with it
    // although the first is off.
    const std::pair<ImportChoices, Outcome> cases[] = {
        {{false, false}, {0, 2, 0}}, {{true, false}, {0, 301, 0}}, {{false, true}, {15, 301, 2}}};
    for (const auto& [choices, expected] : cases) {
        test::Office fresh;
        takeOver(fresh.session, previous, choices);
        const Pag8 opening = fresh.all<Pag8>().front();
        EXPECT_EQ(Outcome(opening.LIN[8], opening.LIN[1], fresh.all<Datorii>().size()), expected);
    }
}

TEST_F(NewYear, BringsTheRegisterUpToDateAndReportsWhatItCouldNot)
{
    // Only purchases and sales in the tables of land count, and names match in any case: L3B ends
    // at 0.5 + 2 - 0.25 = 2.25. The pairs for IDGOS and for the unknown NICIUNA are passed over
    // without stopping their document. One unreadable value stops its whole document, so CCA stays
    // at 300 and not 301.
    makePreviousYear(std::vector{
        document(1, "Cumparare", "PAG1", {"L3B", "0,5"}),
        document(1, "Cumparare", "pag1", {"L1A", "0", "l3b", "2", "IDGOS", "5", "NICIUNA", "1"}),
        document(1, "Vanzare", "PAG1", {"L3B", "0.25"}),
        document(1, "Reducere", "PAG1", {"L3B", "1"}),
        document(1, "Cumparare", "PAG5", {"L3B", "1"}),
        document(1, "Cumparare", "Gospodar", {"NRPERS", "1"}),
        document(2, "Cumparare", "PAG4", {"CCA", "300"}),
        document(2, "Cumparare", "PAG4", {"CCA", "1", "CCB", "mult"}),
        document(2, "Vanzare", "PAG1", {"L1A", "100"}),
    });
    // The log must be added to, not replaced, so it starts with something to lose.
    os::writeFile(session.folders.CaleProgram + "/ZumiroLog.txt", "earlier\r\n");
    const ImportReport report = takeOver(session, previous);

    Pag1 outside{1};
    outside.L[2][1] = 2.25_fx;
    EXPECT_THAT(all<Pag1>(), ElementsAre(outside, Pag1{2}));
    EXPECT_EQ(all<Pag4>()[1].CC[0], 300);
    EXPECT_EQ(all<Gospodar>()[0].NRPERS, 0);
    EXPECT_THAT(all<Pag2>(), ElementsAre(testing::Field(&Pag2::IDCLAD, 1), testing::Field(&Pag2::IDCLAD, 3)));
    EXPECT_THAT(all<AutoDet>(), ElementsAre(testing::Field(&AutoDet::IDDETA, 2)));

    // Just the purchase with "mult" and the sale of 100 that is not held are listed. The reduction
    // and the documents for PAG5 and Gospodar change nothing and are not reported.
    ASSERT_EQ(report.skipped.size(), 2);
    EXPECT_THAT(report.skipped[0].toStdString(),
                testing::AllOf(HasSubstr("ROL 9, Cumparare nr. 7"), HasSubstr("mult")));
    EXPECT_THAT(os::readFile(report.log).toStdString(),
                testing::AllOf(testing::StartsWith("earlier"), HasSubstr("-100")));
}

/// A purchase or sale changes the register only when it leaves every column that it names at 0 or
/// more; otherwise it is listed and the taxpayer's rows stay as they were. Purchases come first in
/// the file, so "holds 2" is a purchase of 2.
TEST_F(NewYear, AppliesNoTransferThatWouldLeaveAColumnBelowZero)
{
    const auto buy = [](const QStringList& pairs) { return document(1, "Cumparare", "PAG1", pairs); };
    const auto sell = [](const QStringList& pairs) { return document(1, "Vanzare", "PAG1", pairs); };
    // L5A and L3B are what taxpayer 1 must hold afterwards. An empty `listed` means that the
    // report may name no document at all.
    struct Case {
        const char* name;
        std::vector<Debit> documents;
        Fixed L5A, L3B;
        std::string listed;
    };
    // Values may have a comma or a point. In the case with two columns, L5A alone would allow the
    // sale (2 - 1), but L3B would fall to -0.5, so L5A stays at 2. Taxpayer 3 has a row in Pag8
    // but none in Pag1.
    const Case cases[] = {
        {"a sale of land not held",
         {sell({"L5A", "0,74"})},
         0,
         0,
         "Vanzare nr. 7 din : L5A are 0 si ar ajunge la -0.74"},
        {"a sale of part of what is held", {buy({"L5A", "2"}), sell({"L5A", "0,74"})}, 2 - 0.74_fx, 0, ""},
        {"a sale of all that is held", {buy({"L5A", "2"}), sell({"L5A", "2"})}, 2 - 2, 0, ""},
        {"a sale of more than is held",
         {buy({"L5A", "0.5"}), sell({"L5A", "0.74"})},
         0.5_fx,
         0,
         "L5A are 0.5 si ar ajunge la -0.24"},
        {"one column short stops the others",
         {buy({"L5A", "2"}), sell({"L5A", "1", "L3B", "0.5"})},
         2,
         0,
         "L3B are 0 si ar ajunge la -0.5"},
        {"a purchase of less than nothing",
         {buy({"L5A", "-1"})},
         0,
         0,
         "Cumparare nr. 7 din : L5A are 0 si ar ajunge la -1"},
        {"a taxpayer with no row to change",
         {document(3, "Vanzare", "PAG1", {"L5A", "1"})},
         0,
         0,
         "gospodaria nu are rand in PAG1"},
    };
    for (const Case& each : cases) {
        // The last round closed this folder and filled its office, so each case gets a new
        // previous year and a new office.
        QDir(previous).removeRecursively();
        makePreviousYear(each.documents);
        test::Office fresh;
        const ImportReport report = takeOver(fresh.session, previous);
        const Pag1 land = fresh.all<Pag1>().front();
        // The digit in a column's name is the row and the letter the column, both counted from 0
        // in L: L5A is L[4][0] and L3B is L[2][1].
        EXPECT_EQ(std::pair(land.L[4][0], land.L[2][1]), std::pair(each.L5A, each.L3B)) << each.name;
        if (each.listed.empty())
            EXPECT_THAT(report.skipped, testing::IsEmpty()) << each.name;
        else
            EXPECT_THAT(report.skipped.join('\n').toStdString(), HasSubstr(each.listed)) << each.name;
    }
}

/// A sale in each table of land, as the report and the log list it; the rows stay as they were.
TEST_F(NewYear, ListsTheSalesOfAreasOutsideAndInsideThatCannotBeApplied)
{
    makePreviousYear(std::vector{
        document(2, "Cumparare", "PAG4", {"CCA", "200"}),
        document(2, "Vanzare", "PAG4", {"CCA", "300"}),
        document(1, "Vanzare", "PAG1", {"L5A", "0,74"}),
    });
    const ImportReport report = takeOver(session, previous);
    EXPECT_EQ(all<Pag4>()[1].CC[0], 200);
    EXPECT_EQ(all<Pag1>(), (std::vector<Pag1>{{1}, {2}}));
    // The report starts with ROL 10 although the documents of ROL 9 were written first. The
    // purchase of 200 stands, and only the sale that would give 200 - 300 is listed.
    EXPECT_THAT(report.skipped, ElementsAre("ROL 10, Vanzare nr. 7 din : L5A are 0 si ar ajunge la -0.74",
                                            "ROL 9, Vanzare nr. 7 din : CCA are 200 si ar ajunge la -100"));
    EXPECT_THAT(os::readFile(report.log).toStdString(), HasSubstr("CCA are 200 si ar ajunge la -100"));
}

/// Another computer holds last year's folder for longer than the lock waits: nothing is taken over
/// and neither year changes, until it lets go.
TEST_F(NewYear, IsRefusedWhileThePreviousYearIsHeldPastTheLocksDeadline)
{
    makePreviousYear();
    const auto before = dataFiles();
    // makePreviousYear removed this folder, so it is made again to hold the lock file of the other
    // computer.
    os::makeFolder(previous + "/Control");
    os::File otherComputer(previous + "/Control/lock", os::File::Mode::Create);
    ASSERT_TRUE(otherComputer.tryLock(1, os::File::Lock::Exclusive));
    const auto previousBefore = test::filesOf(previous);

    EXPECT_THAT([&] { takeOver(session, previous); }, FailsWith("Datele anului 2026 nu pot fi citite acum"));
    EXPECT_TRUE(dataFiles() == before);
    EXPECT_TRUE(test::filesOf(previous) == previousBefore);
    // A refused take-over must not leave its working files in the new year's control folder
    // either.
    EXPECT_THAT(QDir(db.folder() + "/Control").entryList({"Preluare-*"}), testing::IsEmpty());

    otherComputer.unlock(1);
    EXPECT_FALSE(previousIsClosed());
    takeOver(session, previous);
    EXPECT_TRUE(previousIsClosed());
}

/// Without the note of where it went, the previous year could not learn that it was taken over.
TEST_F(NewYear, IsRefusedWhenThePreviousYearCannotBeNotedAsTakenOver)
{
    makePreviousYear();
    const auto before = dataFiles();
    // Fails only writes to the previous year's settings file, so every other step of the take-over
    // can succeed.
    os::setFileHook([&](os::FileOperation operation, const QString& path) {
        if (operation == os::FileOperation::Write && path.startsWith(previous) &&
            path.endsWith("zumiro.set", Qt::CaseInsensitive))
            throw Error("Accesul este interzis!");
    });
    EXPECT_THAT([&] { takeOver(session, previous); },
                FailsWith("Anul 2026 nu a putut fi notat ca preluat, deci datele lui nu au fost preluate:\n"
                          "Accesul este interzis!"));
    // The hook stays set until it is replaced, so it is cleared before the folders are read for
    // the checks.
    os::setFileHook({});
    EXPECT_TRUE(dataFiles() == before);
    EXPECT_FALSE(previousIsClosed());
    EXPECT_EQ(otherYearSettingOf("PRELUARE2027"), "");
}

TEST_F(NewYear, ProtectsThePasswordsAndOnlyClosesThePreviousFolder)
{
    makePreviousYear();
    // Each text follows a byte with its length and is filled up to 33 bytes. The '?' filling must
    // not become part of the name or the password.
    os::writeFile(previous + "/S.MPG", QByteArray("\5ADMIN").leftJustified(33, '?') +
                                           QByteArray("\6SECRET").leftJustified(33, '?') +
                                           QByteArray(34, '\0'));
    os::writeFile(db.folder() + "/Executoriu.rtf", "ours");
    auto expected = test::filesOf(previous);
    takeOver(session, previous);

    const auto files = dataFiles();
    EXPECT_FALSE(files.at("s.mpg").contains("SECRET"));
    EXPECT_TRUE(VerificaUtilizator(db, "ADMIN", "SECRET"));
    // A document of the previous year is copied, and one that the new folder already had is kept.
    EXPECT_EQ(files.at("Somatie.rtf") + files.at("Executoriu.rtf"), "{\\rtf1 2026}ours");
    EXPECT_EQ(files.at("Pag1.dbf")[28], 0);

    EXPECT_TRUE(previousIsClosed());
    // The settings file is the only one allowed to change, so its new content is put into the
    // expectation. All the others must match byte for byte, names included.
    expected.at("ZUMIRO.SET") = os::readFile(previous + "/ZUMIRO.SET");
    EXPECT_TRUE(test::filesOf(previous) == expected);
}

TEST_F(NewYear, NamesTheRatesTakenOverThatTheAdministrationWindowWouldNotSave)
{
    makePreviousYear();
    test::Office fresh;
    const ImportReport sound = takeOver(fresh.session, previous);
    EXPECT_EQ(sound.unacceptedRates + sound.outsideLegalInterval, "");

    const QString path = previous + "/Zumiro.set";
    IniFile old(path, os::readFile(path));
    // A comma makes a rate no number, unlike the values in purchase and sale documents. The 9.9
    // below is a number outside its interval, so it goes into the other list, and neither stops
    // the take-over.
    old.setValue(serverSection, "COTACNPF", "0,2");
    old.setValue(serverSection, "COTACRPF", "9.9");
    os::writeFile(path, old.bytes());
    const ImportReport report = takeOver(session, previous);
    EXPECT_THAT(
        report.unacceptedRates.toStdString(),
        HasSubstr(
            "- CotaCNPF, Cladiri Nerezidentiale (0.2% - 1.3%) = \"0,2\" (Zumiro.set, COTACNPF): Valoarea nu este un numar!"));
    EXPECT_EQ(
        report.outsideLegalInterval,
        "Cote care nu se incadreaza in intervalul legal; fereastra \"Administrator program\" intreaba de "
        "ele, iar impozitele se calculeaza cu ele numai daca raspundeti DA:\n"
        "- CotaCRPF, Cladiri Rezidentiale (0.08% - 0.2%) = \"9.9\" (Zumiro.set, COTACRPF): Cota CotaCRPF nu "
        "se incadreaza in intervalul legal 0.08% - 0.2% !");
}

TEST_F(NewYear, ASettingsFileThatIsNoTextStopsItAndIsNamed)
{
    QByteArray everyByteButNul;
    for (int byte = 1; byte < 256; ++byte)
        everyByteButNul += char(byte);
    // The size is given because the text holds NUL bytes; without it the array would end at the
    // first one and the file would look sound. 24 is 21 characters, the two NULs and the literal's
    // own. The second sample shows that damage is noticed without any NUL.
    for (const QByteArray& damaged : {QByteArray("[SERVER]\r\nIDDAT=900\r\n\0\0", 24), everyByteButNul}) {
        QDir(previous).removeRecursively();
        makePreviousYear();
        os::writeFile(previous + "/Zumiro.set", damaged);
        const auto before = dataFiles();
        EXPECT_THAT([&] { takeOver(session, previous); }, FailsWith("Fisierul Zumiro.set este deteriorat!"));
        EXPECT_TRUE(dataFiles() == before);
        EXPECT_EQ(os::readFile(previous + "/Zumiro.set"), damaged);
    }
}

TEST_F(NewYear, ArrearsThatDoNotFitStopItAndNameTheRoll)
{
    // With the 301 already owed for buildings this makes 1,000,300, which must stop the whole
    // take-over rather than be cut to fit.
    makePreviousYear(Debit{.IDGOS = 1, .GRUPA = impozitCladiri, .SUMAC = 999'999});
    const auto before = dataFiles();
    EXPECT_THAT([&] { takeOver(session, previous); }, FailsWith("ROL 10"));
    EXPECT_TRUE(dataFiles() == before);
    EXPECT_FALSE(previousIsClosed());
}

TEST_F(NewYear, AFailedFileOperationLeavesTheOldDataOrTheNew)
{
    expectAllOrNothing(
        [&](int n) {
            bool broke = false;
            std::optional<ImportReport> report;
            test::atFileOperation(n, [&] {
                broke = true;
                throw Error("Disc plin!");
            });
            try {
                report = takeOver(session, previous);
            } catch (const Error&) {
            }
            // Cleared before BazaGoala reads the folder, or the hook would still be in force for
            // the checks.
            os::setFileHook({});
            // A report is returned exactly when the data is in. A failure after the commit
            // therefore still gives a report, with the previous year either closed or named in
            // notClosed.
            EXPECT_EQ(report.has_value(), !BazaGoala(db)) << "operation " << n;
            EXPECT_TRUE(!report || previousIsClosed() || !report->notClosed.isEmpty()) << "operation " << n;
            // `broke` and the report are independent: an operation can fail and the take-over
            // still succeed. The loop has to go on for as long as operation n exists.
            return broke;
        },
        1);
}

/// A take-over stopped between its commit and the closing of the previous year leaves the previous
/// year open, and the next start of either year closes it, or says why it cannot.
TEST_F(NewYear, TheNextStartOfEitherYearFinishesTheClosing)
{
    makePreviousYear();
    // finishClosingOfYears is given no folder. This entry names the one above Data.
    os::ScrieReg(previousEdition, "Cale", scratch("Zumiro 2026"));
    takeOver(session, previous);
    const QByteArray closed = os::readFile(previous + "/Zumiro.set");
    // Undoes just the closing and keeps the note of where the data went. The copy is needed
    // because replace() changes the array it is called on.
    const QByteArray stopped = QByteArray(closed).replace("ADMINBLOCAT2026=DA", "ADMINBLOCAT2026=NU");
    // If the text to replace were not found, `stopped` would equal `closed` and the rest would
    // prove nothing.
    ASSERT_TRUE(closed.contains("PRELUARE2027=") && stopped != closed);

    os::writeFile(previous + "/Zumiro.set", stopped);
    os::setFileHook([](os::FileOperation operation, const QString& path) {
        if (operation == os::FileOperation::Write && path.contains("2026"))
            throw Error("Accesul este interzis!");
    });
    // A failed closing comes back as text and does not throw, so the start can go on and the next
    // one can try again.
    EXPECT_THAT(finishClosingOfYears(session).toStdString(), HasSubstr("Accesul este interzis!"));
    os::setFileHook({});
    EXPECT_FALSE(previousIsClosed());
    EXPECT_EQ(finishClosingOfYears(session), "");
    EXPECT_TRUE(previousIsClosed());

    // This year, as the next one takes it over: closed once that one says so.
    const QString next = scratch("Zumiro 2028/Data");
    ScrieSet(db, serverSection, "PRELUARE2028", QDir::toNativeSeparators(next));
    os::makeFolder(next);
    for (const char* state : {"NU", "DA"}) {
        os::writeFile(next + "/Zumiro.set", QByteArray("[SERVER]\r\nADMINBLOCAT2027=") + state + "\r\n");
        finishClosingOfYears(session);
        // The year stays open while the next one says NU. Comparing `state` with a QByteArray
        // compares the text, not two addresses.
        EXPECT_EQ(CitesteSet(db, serverSection, "ADMINBLOCAT2027"), state == QByteArray("DA") ? "DA" : "");
    }
}

TEST_F(NewYear, APowerCutLeavesTheOldDataOrTheNew)
{
    expectAllOrNothing(
        [&](int n) {
            // The child gets this office's program folder, so it works on the same data as the
            // checks here. It dies without unwinding, so no destructor can tidy up as it can after
            // an exception.
            const int exitCode =
                dyingTakeOver.run({session.folders.CaleProgram, previous, QString::number(n)});
            EXPECT_NE(exitCode, 1);
            // The settings of either year are written through its journal, which the next lock finishes.
            for (const QString& folder : {previous, db.folder()})
                EXPECT_THAT(QDir(folder).entryList({"*.tmp"}, QDir::Files), testing::IsEmpty())
                    << "operation " << n;
            return exitCode == test::ChildProgram::diedCode;
        },
        7);
}

} // namespace
} // namespace zumiro
