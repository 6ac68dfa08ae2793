/*
 * Runs one statement over dBase tables through a private in-memory SQLite connection. The
 * constructor opens the connection, prepares the statement, attaching each table that SQLite
 * reports missing, and then binds the values. The column readers make sense only after next() has
 * returned true. Failures of preparing, binding and stepping all end in fail(). The connection is
 * declared before the statement, so the statement is finalized first and the connection can then
 * close.
 */
#include "platform/sql/query.h"

#include "platform/base/error.h"
#include "platform/dbase/transaction.h"
#include "platform/sql/virtual_table.h"

#include <sqlite3.h>

namespace zumiro::sql {
namespace {

// SQLite gives a null pointer for NULL, taken here as empty text. The view points into SQLite's
// memory and is meant for use within the same function call.
std::string_view textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? text : "";
}

void asNumber(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Without a result set, SQLite returns NULL, which is how text that does not parse is
    // reported.
    if (const auto number = Fixed::parse(textOf(arguments[0])))
        setResult(context, *number);
}

void startsWith(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Compares UTF-8 bytes, so case matters: 'Popa' does not start with 'po'. An empty start
    // matches every text.
    sqlite3_result_int(context, textOf(arguments[0]).starts_with(textOf(arguments[1])));
}

void contains(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int(context, textOf(arguments[0]).find(textOf(arguments[1])) != std::string_view::npos);
}

sqlite3* connect()
{
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle, which has to be closed.
        sqlite3_close(connection);
        throw std::bad_alloc();
    }
    sqlite3_exec(connection, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    const auto define = [&](const char* name, int arguments, auto function) {
        sqlite3_create_function(connection, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                function, nullptr, nullptr);
    };
    define("as_number", 1, asNumber);
    define("starts_with", 2, startsWith);
    define("contains", 2, contains);
    return connection;
}

int bindValue(sqlite3_stmt* statement, int position, const Value& value)
{
    // A whole number is bound as an integer, 12.00 as 12, and only one with decimals, such as
    // 12.5, as floating point.
    if (const auto* number = std::get_if<Fixed>(&value)) {
        return *number == number->truncated() ? sqlite3_bind_int64(statement, position, number->whole())
                                              : sqlite3_bind_double(statement, position, number->toDouble());
    }
    // An invalid date is bound as NULL, the same form in which the virtual table gives a blank
    // date.
    const auto* date = std::get_if<QDate>(&value);
    if (std::holds_alternative<std::monostate>(value) || (date && !date->isValid()))
        return sqlite3_bind_null(statement, position);
    const QByteArray text = (date ? date->toString(Qt::ISODate) : toText(value)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this function returns.
    return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

Query::Query(dbase::Transaction& tx, const char* statement, const std::vector<Value>& values)
    : connection_(connect(), sqlite3_close), statement_(nullptr, sqlite3_finalize)
{
    prepare(tx, statement);
    int position = 0;
    for (const Value& value : values) {
        // SQLite counts parameters from 1, hence the increment first. A value beyond the last "?"
        // is refused and ends in fail().
        if (bindValue(statement_.get(), ++position, value) != SQLITE_OK)
            fail();
    }
}

void Query::prepare(dbase::Transaction& tx, const char* statement)
{
    // SQLite tells which tables the statement needs, one refusal at a time.
    const QString missing = "no such table: ";
    // Remembers the last table attached. If SQLite refuses the same name again, attaching it did
    // not help, and the loop must end instead of going round forever.
    QString attached;
    sqlite3_stmt* prepared = nullptr;
    while (sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) {
        const QString message = sqlite3_errmsg(connection_.get());
        const QString name = message.mid(missing.size());
        if (!message.startsWith(missing) || std::exchange(attached, name) == name)
            fail();
        attachTable(connection_.get(), name, tx.table(name + ".dbf"));
    }
    statement_.reset(prepared);
}

// The message is the connection's latest, so this must be called before anything else is done with
// the connection.
void Query::fail() const
{
    throw Error(QString("Eroare la citirea datelor: %1").arg(sqlite3_errmsg(connection_.get())));
}

bool Query::next()
{
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        fail();
    return status == SQLITE_ROW;
}

QString Query::text(int column) const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column)));
}

Fixed Query::number(int column) const
{
    // A NULL column falls through to the integer reading and gives 0. A floating-point value that
    // Fixed cannot hold makes value() throw.
    if (sqlite3_column_type(statement_.get(), column) == SQLITE_FLOAT)
        return Fixed::fromDouble(sqlite3_column_double(statement_.get(), column)).value();
    return sqlite3_column_int64(statement_.get(), column);
}

QDate Query::date(int column) const
{
    // A NULL date arrives as empty text and gives an invalid QDate.
    return QDate::fromString(text(column), Qt::ISODate);
}

} // namespace zumiro::sql
