/*
 * Gives the engine's tests a database in a temporary folder, with tables whose layouts tie struct
 * members to columns. A Ledger creates and fills it in one committed change; tests then alter it
 * through change and read it back through entries.
 */
#pragma once

#include "platform/dbase/transaction.h"
#include "tests/support/files.h"

#include <QTemporaryDir>

// Two small tables and a counter, for the tests of the engine.

namespace zumiro::dbase {

struct Entry {
    std::int64_t ID = 0;
    QString NAME;
    Fixed AREA;
    QDate DAY;

    bool operator==(const Entry&) const = default;
};

struct Total {
    std::int64_t ID = 0;
    Fixed SUM;
};

// The pointer only selects the overload for the row type and is never read. The layout is built
// once, on first use.
inline const RowLayout& layoutOf(const Entry*)
{
    static const auto layout = RowLayout::of<Entry>("Entry.dbf", [](Entry& row) -> Columns {
        return {number("ID", row.ID, 6), text("NAME", row.NAME, 10), number("AREA", row.AREA, 8, 4),
                date("DAY", row.DAY)};
    });
    return layout;
}

inline const RowLayout& layoutOf(const Total*)
{
    static const auto layout = RowLayout::of<Total>("Total.dbf", [](Total& row) -> Columns {
        return {number("ID", row.ID, 6), number("SUM", row.SUM, 9)};
    });
    return layout;
}

// If a step throws, the commit is never reached.
template <class Change>
void change(Database& db, Change steps)
{
    WriteTransaction tx(db);
    steps(tx);
    tx.commit();
}

struct Ledger {
    explicit Ledger(const std::vector<Entry>& entries = {})
    {
        change(db, [&](WriteTransaction& tx) {
            tx.createTable<Entry>();
            tx.createTable<Total>();
            tx.insert(entries);
            tx.insert(Total{.ID = 1});
            tx.editIni("Ledger.set").setValue("S", "NEXT", "1");
        });
    }

    std::vector<Entry> entries() { return ReadTransaction(db).all<Entry>(); }

    // Must stay before db, which is opened on its path; in reverse order, db is also destroyed
    // before the folder is deleted.
    QTemporaryDir folder;
    Database db{folder.path()};
};

} // namespace zumiro::dbase
