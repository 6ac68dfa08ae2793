/*
 * Runs the program's start against a real data folder in a test office and looks at what it leaves
 * there: key counters, packed tables, removed orphans and the messages the user sees. Part of the
 * work is done only on the first start of a day, so the tests move the date or start twice to tell
 * the two apart. File failures are brought about by a hook or by damaging a file, and the hook is
 * cleared before results are read.
 */
#include "core/rules/edition.h"
#include "core/store/settings_file.h"
#include "core/ui/main/startup.h"
#include "platform/base/error.h"
#include "platform/os/file.h"
#include "platform/os/registry.h"
#include "tests/support/office.h"
#include "tests/support/windows.h"

namespace zumiro {
namespace {

using testing::HasSubstr;

struct Startup : testing::Test, test::Office {
    void start()
    {
        Progress silent;
        // prepareData hands a failure back instead of throwing it; it is thrown again here so that
        // tests can match its message.
        if (const auto failure = prepareData(session, silent))
            std::rethrow_exception(failure);
    }

    std::int64_t counter(const QString& key) { return CitesteContor(db, serverSection, key); }
    QString dataFile(const QString& name) const { return session.folders.CaleDate + '/' + name; }

    template <class Row>
    std::int64_t recordsInFile()
    {
        // Counts the places in the file, deleted rows included, so it falls only when the table is
        // packed.
        return ReadTransaction(db).table<Row>().recordCount();
    }

    template <class Row>
    void leaveDeletedRow()
    {
        // Inserting and removing a row leaves it in the file marked as deleted, which gives
        // packing something to do.
        WriteTransaction tx(db);
        tx.insert(Row{.IDGOS = 999});
        tx.remove<Row>("IDGOS", Fixed(999));
        tx.commit();
    }
};

TEST_F(Startup, CountersPassEveryKeyStillReferredTo)
{
    // Each row carries the next higher key, so the counter can reach the expected number only if
    // the table just added to is looked at. Changing the order of the calls would hide a table
    // that is skipped.
    const auto expectNext = [&](const auto& row, const char* key, int next) {
        add(row);
        start();
        EXPECT_EQ(counter(key), next) << key;
    };
    // Higher than any key in use, yet the first start sets it to 101: the counter is worked out
    // anew from the tables. IDPOP gets no such row and keeps its 77.
    ScrieSet(db, serverSection, "IDGOS", "120");
    ScrieSet(db, serverSection, "IDPOP", "77");
    expectNext(Gospodar{.IDGOS = 100}, "IDGOS", 101);
    expectNext(Debit{.IDGOS = 101}, "IDGOS", 102);
    expectNext(UndelDebit{.IDGOS = 102}, "IDGOS", 103);
    expectNext(ChitAnul{{.IDGOS = 103}}, "IDGOS", 104);
    expectNext(Popriri{.IDGOS = 104}, "IDGOS", 105);
    expectNext(Confirm{.IDGOS = 105}, "IDGOS", 106);
    expectNext(UndelDat{.IDDAT = 20}, "IDDAT", 21);
    expectNext(UndelSold{.IDRES = 30}, "IDRES", 31);
    expectNext(UndelDebit{.IDDEB = 40}, "IDDEB", 41);
    expectNext(UndelDat{.IDANUL = 3}, "IDANUL", 4);
    expectNext(UndelSold{.IDANUL = 4}, "IDANUL", 5);
    expectNext(UndelDebit{.IDANUL = 5}, "IDANUL", 6);
    expectNext(Chitante{.IDCHIT = 8, .IDANUL = 6}, "IDANUL", 7);
    EXPECT_EQ(counter("IDCHIT"), 9);
    expectNext(ChitAnul{{.IDCHIT = 9}}, "IDCHIT", 10);
    EXPECT_EQ(counter("IDCOD"), 13);
    EXPECT_EQ(counter("IDPOP"), 77);
}

TEST_F(Startup, GoesOnWhenTheRegistryCannotBeWritten)
{
    // A plain file where a folder is needed makes registry writes fail; the next check proves that
    // they do before the start is tried.
    os::writeFile(scratch("config"), "a file where the key's folder should be");
    EXPECT_THROW(os::ScrieReg(IdEditie, "VER", "1"), Error);
    EXPECT_NO_THROW(start());
}

TEST_F(Startup, OrphansGoOnTheDaysFirstLocalStart)
{
    add(Gospodar{.IDGOS = 1, .SATUL = "VALEA MARE"}, DefZone{.LOCALIT = "DEALU"});
    // These four have to survive the clearing: one has its taxpayer, one a village known from
    // DefZone, one no village and one no ROL. The three added later for taxpayer 5 have both a ROL
    // and an unknown village.
    add(Chitante{.IDGOS = 1, .SATUL = "VALEA-MARE", .ROL = "1"},
        Chitante{.IDGOS = 2, .SATUL = "DEALU", .ROL = "2"}, Chitante{.IDGOS = -1, .SATUL = "", .ROL = "3"},
        Chitante{.IDGOS = -1, .SATUL = "DISPARUT", .ROL = ""});
    start();
    add(Chitante{.IDGOS = 5, .SATUL = "DISPARUT", .ROL = "5"},
        Datorii{.IDGOS = 5, .SATUL = "DISPARUT", .ROL = "5"},
        SoldCalc{.IDGOS = 5, .SATUL = "DISPARUT", .ROL = "5"});
    const auto rows = [&] { return all<Chitante>().size() + all<Datorii>().size() + all<SoldCalc>().size(); };

    start();
    EXPECT_EQ(rows(), 7U) << "the same day";

    setToday({2027, 2, 16});
    // With the local folder elsewhere, the data counts as shared, and orphans stay even on a new
    // day's first start.
    const QString local = std::exchange(session.folders.CaleLocala, scratch("Elsewhere"));
    start();
    EXPECT_EQ(rows(), 7U) << "a shared folder";

    // A further day, because the 16th has already had its first start.
    setToday({2027, 2, 17});
    session.folders.CaleLocala = local;
    start();
    EXPECT_EQ(rows(), 4U);
}

TEST_F(Startup, ATableInUseSkipsOnlyItsOwnPacking)
{
    leaveDeletedRow<Pag1>();
    leaveDeletedRow<Chitante>();
    add(Gospodar{.IDGOS = 7});
    // Fails only for paths with Pag1, as when another program holds that table open.
    os::setFileHook([](os::FileOperation, const QString& path) {
        if (path.contains("Pag1"))
            throw Error("in use");
    });
    start();
    os::setFileHook({});
    EXPECT_EQ(recordsInFile<Pag1>(), 1);
    EXPECT_EQ(recordsInFile<Chitante>(), 0);
    // The deleted rows had the key 999, so 8 also shows that only rows still present raise the
    // counter.
    EXPECT_EQ(counter("IDGOS"), 8);

    start();
    EXPECT_EQ(recordsInFile<Pag1>(), 1) << "packing is done once a day";
}

/// Unlike a busy one, a damaged table is named after the day's packing, which packs the others and
/// sets the counters all the same.
TEST_F(Startup, ADamagedTableIsNamedByThePacking)
{
    leaveDeletedRow<Chitante>();
    add(Gospodar{.IDGOS = 7});
    // Ten bytes are less than a dbf header, so the table can no longer be read.
    os::writeFile(dataFile("Pag7.dbf"), os::readFile(dataFile("Pag7.dbf")).first(10));
    EXPECT_THAT([&] { start(); }, FailsWith("nu s-a putut face:\nTabela Pag7.dbf"));
    EXPECT_EQ(recordsInFile<Chitante>(), 0);
    EXPECT_EQ(counter("IDGOS"), 8);
    EXPECT_NO_THROW(start()) << "packing is done once a day";
}

TEST_F(Startup, ADamagedFileIsNamedAndLeftAlone)
{
    for (const QString name : {"Gospodar.dbf", "Zumiro.set", "RegCasa.dbf"}) {
        const QByteArray sound = os::readFile(dataFile(name));
        const QByteArray damaged("\x01\x00\x02", 3);
        os::writeFile(dataFile(name), damaged);
        EXPECT_THAT([&] { start(); }, FailsWith(name.toStdString()));
        // Starting must not write a new file over a damaged one, which may still be recovered.
        EXPECT_EQ(os::readFile(dataFile(name)), damaged);
        // Put back so that the next name in the loop is the only damaged file.
        os::writeFile(dataFile(name), sound);
    }
}

TEST_F(Startup, ARateThatTheAdministrationWindowWouldNotSaveIsNamed)
{
    // Collects the messages shown, since a rate out of range is told to the user and does not stop
    // the start.
    test::Clerk clerk;
    ScrieSet(db, serverSection, "COTACRPF", "-5");
    start();
    EXPECT_THAT(
        clerk.said(),
        HasSubstr(
            "Setari incorecte: Setarile au valori pe care fereastra "
            "\"Administrator program\" nu le accepta:\n"
            "- CotaCRPF, Cladiri Rezidentiale (0.08% - 0.2%) = \"-5\" (Zumiro.set, COTACRPF): Valoarea nu poate fi negativa!\n"
            "Impozitele nu se calculeaza pana cand administratorul nu le corecteaza acolo."));
    // The wrong value is kept for the administrator to correct, not replaced by a default.
    EXPECT_EQ(settings.text("CotaCRPF"), "-5");
}

TEST_F(Startup, AnIncompleteSharedFolderGivesWayToTheLocalOne)
{
    test::Clerk clerk;
    const QString program = scratch("Second");
    EXPECT_FALSE(prepareFolders(program).networkMode());

    // Points the program at the office's data folder as its server; it is used while all its
    // tables are there.
    os::ScrieReg(IdEditie, "SERVER", session.folders.CaleDate);
    EXPECT_EQ(prepareFolders(program).CaleDate, session.folders.CaleDate);

    // One missing table is enough for the shared folder to be refused, in favour of Data under the
    // program's own folder, and the user is told which database was meant.
    os::removeFile(dataFile("SoldCalc.dbf"));
    EXPECT_EQ(prepareFolders(program).CaleDate, program + "/Data");
    EXPECT_THAT(clerk.said(),
                HasSubstr("Conectare server: Baza de date " + session.folders.CaleDate.toStdString()));
}

} // namespace
} // namespace zumiro
