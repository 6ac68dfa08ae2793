/*
 * Checks the login and the users file through raw bytes: the tests write records by hand, call the
 * login or the store, then read back either the bytes or the decoded users. The fixture gives each
 * test its own session and path, and `users()` opens a new transaction at each call, so it can
 * follow any write.
 */
#include "core/rules/password.h"
#include "core/store/login.h"
#include "core/store/users_file.h"
#include "platform/os/file.h"
#include "tests/support/office.h"

namespace zumiro {
namespace {

// A record is 100 bytes: three fields of 33, each a length byte and 32 characters padded with "~",
// and between the last two one raw byte for the level.
QByteArray record(const QByteArray& name, const QByteArray& password, char level, const QByteArray& card = {})
{
    const auto field = [](const QByteArray& text) { return char(text.size()) + text.leftJustified(32, '~'); };
    return field(name) + field(password) + level + field(card);
}

struct UsersFile : testing::Test, test::Office {
    const QString path = session.folders.CaleDate + "/s.mpg";

    std::vector<TUtilizator> users()
    {
        ReadTransaction tx(db);
        return loadUsers(tx);
    }
};

TEST_F(UsersFile, ClearPasswordsAreDigestedAtTheFirstReading)
{
    os::writeFile(path,
                  record("ADMIN", "SECRET", 0) + record("ANA", "SECRET", 2, "CI 1") + record("NOU", "", 1));

    // Even a refused login turns the clear passwords into digests. ADMIN and ANA share a password
    // yet store different digests, and the size stays 3 × 100 bytes.
    EXPECT_FALSE(VerificaUtilizator(db, "ANA", "ALTA"));
    EXPECT_FALSE(os::readFile(path).contains("SECRET"));
    EXPECT_EQ(os::readFile(path).size(), 300);
    EXPECT_NE(users()[0].PAROLA, users()[1].PAROLA);

    EXPECT_EQ(VerificaUtilizator(db, "ANA", "SECRET").value().LEGIT, "CI 1");
    // The stored digest does not pass as a password.
    EXPECT_FALSE(VerificaUtilizator(db, "ANA", users()[1].PAROLA));
    EXPECT_FALSE(VerificaUtilizator(db, "ANA", ""));
    EXPECT_TRUE(VerificaUtilizator(db, "NOU", ""));
    EXPECT_FALSE(VerificaUtilizator(db, "NOU", "X"));
}

TEST(Password, DigestsAlreadyStoredKeepMatching)
{
    // The salt "salt42" and PBKDF2-SHA256 of "PAROLA", computed by another implementation.
    EXPECT_TRUE(passwordMatches("PAROLA", "p$c2FsdDQycc0OIpz+/GKmqE1kOVlEqw"));
}

TEST_F(UsersFile, OfTwinRecordsTheLastLogsInAndTheFirstIsRewritten)
{
    os::writeFile(path, record("ANA", "", 1) + record("ANA", "", 2));
    // Both records match the blank password, so the grade tells which one logged in.
    session.UtilizatorCurent = VerificaUtilizator(db, "ANA", "").value();
    EXPECT_EQ(session.UtilizatorCurent.GRAD, Grad::Casier);
    ASSERT_TRUE(ScrieUtilizator(session, "", "NOUA", "CI 2"));
    EXPECT_EQ(users()[0].LEGIT, "CI 2");
    EXPECT_EQ(users()[1].LEGIT, "");
}

TEST_F(UsersFile, ADamagedFileIsNamedAndLeftAlone)
{
    const QByteArray admin = record("ADMIN", "X", 0);
    // In turn: no bytes, one byte too many, a level of 9, and a length of 64 in a field of 32.
    for (const QByteArray& bytes :
         {QByteArray(), admin + "x", admin + record("B", "", 9), '\x40' + admin.mid(1)}) {
        os::writeFile(path, bytes);
        EXPECT_FALSE(createUsersFileIfMissing(session));
        EXPECT_THAT([&] { VerificaUtilizator(db, "ADMIN", "X"); }, FailsWith("s.mpg"));
        EXPECT_EQ(os::readFile(path), bytes);
    }
}

TEST_F(UsersFile, TheLastRecordFillsTheGapAndTheFirstStays)
{
    WriteTransaction tx(db);
    for (const char* name : {"ADMIN", "A", "B", "C"})
        addUser(tx, {.NUME = name, .GRAD = Grad::Casier});
    EXPECT_FALSE(addUser(tx, {.NUME = "B"}));
    EXPECT_FALSE(deleteUser(tx, "ADMIN"));
    EXPECT_TRUE(deleteUser(tx, "A"));
    EXPECT_TRUE(changeUser(tx, "C", [](TUtilizator& user) { user.LEGIT = "CI"; }));
    tx.commit();
    ASSERT_EQ(users().size(), 3U);
    // C, the last record, now stands where A was: "C" + "CI".
    EXPECT_EQ(users()[1].NUME + users()[1].LEGIT, "CCI");
}

} // namespace
} // namespace zumiro
