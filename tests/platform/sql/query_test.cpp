/*
 * Runs SQL statements over the DBF tables and compares the first column of the answer, its rows
 * joined by bars. answer opens a ReadTransaction before the query and so keeps it until the query
 * is gone.
 */
#include "platform/sql/query.h"
#include "tests/platform/dbase/ledger.h"

namespace zumiro::dbase {
namespace {

QString answer(Database& db, const char* statement, const std::vector<Value>& values = {})
{
    ReadTransaction tx(db);
    QStringList rows;
    for (sql::Query query(tx, statement, values); query.next();)
        rows << query.text(0);
    return rows.join('|');
}

TEST(Query, AnswersAsTheTablesUsersExpect)
{
    Ledger ledger({{1, "12", 1.2001_fx, QDate(2027, 3, 31)}, {2, "12A", 1.2_fx}, {1, ""}, {3, "O'Ş%"}});
    // Two rows have ID 1, so the first answer is "12" and an empty name, and Total's row with ID 1
    // joins twice. starts_with ignores case, contains takes % literally, and 1.2001 is still above
    // 1.2. A row without a day does not match DAY <=.
    const struct {
        const char* statement;
        std::vector<Value> values;
        QString expected;
    } cases[] = {
        {"SELECT NAME FROM Entry WHERE ID = ?", {1}, "12|"},
        {"SELECT ID FROM entry WHERE NAME = ?", {"O'Ş%"}, "3"},
        {"SELECT ID FROM Entry WHERE NAME <> '12'", {}, "2|1|3"},
        {"SELECT NAME FROM Entry WHERE as_number(NAME) = 12", {}, "12"},
        {"SELECT ID FROM Entry WHERE starts_with(NAME, ?) OR contains(NAME, ?)", {"o", "%"}, "3"},
        {"SELECT ID FROM Entry WHERE AREA > ?", {1.2_fx}, "1"},
        {"SELECT DAY FROM Entry WHERE DAY <= ?", {QDate(2027, 4, 1)}, "2027-03-31"},
        {"SELECT COUNT(*) FROM Total JOIN Entry USING (ID)", {}, "2"},
    };
    for (const auto& [statement, values, expected] : cases)
        EXPECT_EQ(answer(ledger.db, statement, values), expected) << statement;
}

TEST(Query, NamesTheTableThatItCannotRead)
{
    Ledger ledger({{1, "a"}});
    EXPECT_THAT([&] { answer(ledger.db, "SELECT * FROM Missing"); }, FailsWith("Missing.dbf"));

    const QString path = ledger.folder.filePath("Entry.dbf");
    // The damage is in AREA, so the statement has to read that column to meet it.
    os::writeFile(path, os::readFile(path).replace("0.0000", "0.0x00"));
    EXPECT_THAT([&] { answer(ledger.db, "SELECT SUM(AREA) FROM Entry"); }, FailsWith("Entry.dbf"));
}

} // namespace
} // namespace zumiro::dbase
