/*
 * Sets the program's own storage beside SQLite in memory. Yardstick copies the table Datorii into
 * SQLite and times groupDebts there, while SqlGroup sends the same text through sql::Query to the
 * town's own tables. LoadAccount times the reading of one account just after a second Database on
 * the same folder has added a line to it.
 */
#include "bench/support.h"
#include "bench/town/town.h"
#include "core/store/database.h"
#include "platform/sql/query.h"

#include <sqlite3.h>

namespace zumiro::bench {
namespace {

constexpr auto groupDebts = "SELECT IDGOS, SUM(REST-REDUC) FROM Datorii WHERE REST>0 GROUP BY IDGOS";

void copyDebts(Database& from, sqlite3* to)
{
    ReadTransaction tx(from);
    const dbase::Table& table = tx.table<Datorii>();
    // Values are bound as text further down. NUMERIC affinity turns them back into numbers on
    // insertion, so that SUM and REST>0 in groupDebts work on numbers and not on strings.
    QStringList columns;
    for (const dbase::Field& field : table.fields())
        columns << field.name + (field.isNumber() ? " NUMERIC" : " TEXT");
    // The BEGIN stays open until the COMMIT after the last row, so the copy is one transaction.
    // For three columns the insert below reads VALUES(?,?,?).
    const QString create = "BEGIN; CREATE TABLE Datorii(" + columns.join(',') + ')';
    const QString insert = "INSERT INTO Datorii VALUES(?" + QString(",?").repeated(columns.size() - 1) + ')';

    sqlite3_exec(to, qPrintable(create), nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(to, qPrintable(insert), -1, &statement, nullptr);
    // A statement must be reset after its step before it can be bound and run for the next row.
    for (auto cursor = table.scan(); cursor.next(); sqlite3_reset(statement)) {
        // SQLite counts parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // it copy the text, which is a temporary that is gone after the call.
        int position = 0;
        for (const dbase::Field& field : table.fields())
            sqlite3_bind_text(statement, ++position, qPrintable(field.readText(cursor.record())), -1,
                              SQLITE_TRANSIENT);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(to, "COMMIT", nullptr, nullptr, nullptr);
}

/// SQLite on a table of its own. At 50,000 this is Y, the unit of every target.
void Yardstick(benchmark::State& state)
{
    Town town(state);
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    copyDebts(town.db, memory);

    // Preparing the statement is timed too, as is building the query in SqlGroup.
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(memory, groupDebts, -1, &statement, nullptr);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(statement);
        state.counters["rows"] = rows;
    }
    sqlite3_close(memory);
}
TOWN_BENCHMARK(Yardstick);

void SqlGroup(benchmark::State& state)
{
    Town town(state);
    for (auto _ : state) {
        ReadTransaction tx(town.db);
        int rows = 0;
        for (sql::Query query(tx, groupDebts); query.next();)
            ++rows;
        state.counters["rows"] = rows;
    }
}
TOWN_BENCHMARK(SqlGroup);

void LoadAccount(benchmark::State& state)
{
    Town town(state);
    Database otherComputer(town.db.folder());
    sample::Dice dice(1);
    const auto load = [&](Id IDGOS) {
        ReadTransaction tx(town.db);
        benchmark::DoNotOptimize(tx.where<Datorii>("IDGOS", IDGOS));
        benchmark::DoNotOptimize(tx.where<SoldCalc>("IDGOS", IDGOS));
    };
    load(1); // the day's first look-up builds the indexes

    for (auto _ : state) {
        state.PauseTiming();
        const Id IDGOS = dice.between(1, town.taxpayers);
        // The line is written through the other Database, with the clock paused, so the timed load
        // reads tables that town.db did not change itself.
        WriteTransaction tx(otherComputer);
        tx.insert(Datorii{.IDGOS = IDGOS, .GRUPA = "Paza", .SUMA = 10, .TIP = "M"});
        tx.commit();
        state.ResumeTiming();

        load(IDGOS);
    }
}
TOWN_BENCHMARK(LoadAccount);

} // namespace
} // namespace zumiro::bench
