#pragma once

#include "platform/base/value.h"

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zumiro::dbase {
class Transaction;
}

namespace zumiro::sql {

/// A SELECT over the tables that a transaction sees, each named as its file without ".dbf".
///
/// Values are bound to the "?" marks, never pasted in. Blank text is '', a blank number 0, a blank
/// date NULL; dates are 'yyyy-mm-dd'. In place of SQLite's lenient CAST and LIKE there are
/// as_number(text), which is NULL unless all of it is one, starts_with(text, start) and
/// contains(text, part). Columns with decimals pass through floating point: sum those in C++.
class Query {
public:
    Query(dbase::Transaction& tx, const char* statement, const std::vector<Value>& values = {});

    /// Moves to the first or the next row; false after the last.
    bool next();

    // Columns count from 0.
    QString text(int column) const;
    Fixed number(int column) const;
    QDate date(int column) const;

private:
    void prepare(dbase::Transaction& tx, const char* statement);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

} // namespace zumiro::sql
