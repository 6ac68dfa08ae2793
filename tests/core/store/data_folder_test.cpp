/*
 * Runs basic store calls against a data folder that each test builds anew through test::Office,
 * and checks what they leave on disk or hand back. The schema and counter tests also use write
 * transactions, where a draw or a change lasts only if it is committed. The others make plain
 * calls on the database, the session or the registry and read the result back through a second
 * call.
 */
#include "core/store/action_log.h"
#include "core/store/lookups.h"
#include "core/store/output_files.h"
#include "core/store/schema.h"
#include "core/store/settings_file.h"
#include "platform/os/registry.h"
#include "tests/support/office.h"

#include <QDir>

namespace zumiro {
namespace {

using testing::ElementsAre;

TEST(Schema, MakesOnlyWhatIsMissing)
{
    test::Office office;
    const QString data = office.db.folder();
    EXPECT_EQ(QDir(data).entryList({"*.dbf"}).size(), 25);
    EXPECT_EQ(office.all<CODCL>().back(), (CODCL{12, "Vehicule neinmatriculate", "", "", "T"}));
    EXPECT_EQ(CitesteContor(office.db, "Server", "idcod"), 13);
    {
        WriteTransaction tx(office.db);
        EXPECT_EQ(tx.table<Pag1>().fields().back().name, "L11E");
        EXPECT_EQ(tx.table<Pag4>().fields().size(), 55U);
        EXPECT_EQ(tx.table<ChitAnul>().fields().size(), 26U);
        // CODCL is emptied so that the comparison at the end also shows that CreeazaTabele does
        // not refill a table that exists.
        tx.removeIf<CODCL>({}, [](const CODCL&) { return true; });
        tx.commit();
    }

    const auto before = test::filesOf(data);
    os::removeFile(data + "/PAG2.DBF");
    CreeazaTabele(office.db);
    auto after = test::filesOf(data);
    EXPECT_TRUE(office.all<Pag2>().empty());
    // The new Pag2 is checked by its rows above and kept out of the comparison by bytes, as its
    // header is written anew.
    after.at("Pag2.dbf") = before.at("Pag2.dbf");
    EXPECT_EQ(after, before);
}

TEST(Schema, TheVersionStampOnlyGrows)
{
    test::Office office;
    for (const auto& [stored, expected] : {std::pair{"", "1.0001"}, {"x", "1.0001"}, {"1.0002", "1.0002"}}) {
        ScrieSet(office.db, "CONST", "VER27", stored);
        VerificaVersiune(office.db);
        EXPECT_EQ(CitesteSet(office.db, "CONST", "VER27"), expected);
    }
}

TEST(Counters, AreUsedUpOnlyByACommit)
{
    test::Office office;
    const auto draw = [&](bool commit) {
        WriteTransaction tx(office.db);
        // Takes three numbers and returns the first. The commit uses up 1 to 3, so the next draw
        // starts at 4.
        const Id first = UrmatorulID(tx, "IDGOS", 3);
        if (commit)
            tx.commit();
        return first;
    };
    EXPECT_EQ(draw(false), 1);
    EXPECT_EQ(draw(true), 1);
    EXPECT_EQ(draw(true), 4);

    ScrieSet(office.db, "SERVER", "IDGOS", "7a");
    EXPECT_THAT([&] { draw(true); }, FailsWith("IDGOS"));
}

TEST(Registry, KeepsEachEditionApart)
{
    const test::Office office;
    os::ScrieReg(110, "SERVER", "\\\\pc\\Primăria Ștei 100%");
    EXPECT_EQ(os::CitesteReg(110, "Server"), "\\\\pc\\Primăria Ștei 100%");
    EXPECT_EQ(os::CitesteReg(106, "SERVER"), "");
}

TEST(ActionLog, IsKeptTwice)
{
    test::Office office;
    office.session.UtilizatorCurent.NUME = "CONSTANTINESCU MARIA ELENA";
    LogActiune(office.session, "12", "Pornire program.");
    // The user's name is cut to 20 characters.
    const Log expected = {QDate(2027, 2, 15), "10:30:00", "CONSTANTINESCU MARIA", "12", "Pornire program."};
    EXPECT_THAT(loadLog(office.session, LogScope::General), ElementsAre(expected));
    EXPECT_THAT(loadLog(office.session, LogScope::ThisComputer), ElementsAre(expected));
}

TEST(Lookups, LocalitiesOfFilesComeBeforeThoseOfZones)
{
    test::Office office;
    office.add(Gospodar{1, "VALEA"}, Gospodar{2, ""}, Gospodar{3, "LUNCA"}, DefZone{1, "Valea"},
               DefZone{2, "BRAD"});
    // VALEA and Valea count as one place, the empty name is dropped, and BRAD stays last because
    // zones follow the sorted names of the files.
    EXPECT_THAT(allLocalities(office.db), ElementsAre("LUNCA", "VALEA", "BRAD"));
}

TEST(OutputFiles, ADocumentOfThisRunIsSparedWhileOtherNamesLast)
{
    test::Office office;
    const QString temp = office.session.folders.CaleTemp;
    os::writeFile(temp + "/Rap0.xls", "from an earlier run");
    for (int n = 0; n <= 101; ++n) {
        const QString path = FisierTemporar(office.session.folders, "Rap", ".xls");
        // The names run from Rap0 to Rap100, so round 101 gets Rap0 again. There, as in round 0,
        // the file that held the name must be gone when the path is returned.
        ASSERT_EQ(path, temp + QString("/Rap%1.xls").arg(n % 101));
        ASSERT_FALSE(os::exists(path));
        os::writeFile(path, "shown");
    }
}

} // namespace
} // namespace zumiro
