/*
 * Presents a dBase table to SQLite as a read-only virtual table. attachTable() registers the
 * module, connectTable() declares the columns from the table's fields, and choosePlan() settles on
 * a full scan or the lookup of one key, which start() then carries out. After that SQLite steps
 * through the records, asking the cursor's atEnd flag whether to go on; start() and xNext both
 * keep it current. Column numbers are positions in fields() throughout, so the declaration must
 * keep the fields' order.
 */
#include "platform/sql/virtual_table.h"

#include <QStringList>

#include <sqlite3.h>

namespace zumiro::sql {
namespace {

// SQLite handles only the base part, and the callbacks cast back to this type. The table is not
// owned.
struct VirtualTable : sqlite3_vtab {
    dbase::Table* table = nullptr;
};

struct VirtualCursor : sqlite3_vtab_cursor {
    // Empty until start() runs, since a record cursor comes only from a scan or a lookup.
    std::optional<dbase::Table::Cursor> records;
    bool atEnd = true;

    // SQLite fills in pVtab after xOpen returns, so this works only in the later callbacks.
    dbase::Table& table() const { return *static_cast<VirtualTable*>(pVtab)->table; }
};

/// The plan that reads every record; any other plan is the position of the key to look up.
constexpr int fullScan = -1;

/// No exception may pass through SQLite's C frames.
template <class Step>
int guarded(sqlite3_vtab_cursor* cursor, Step step)
{
    try {
        step(*static_cast<VirtualCursor*>(cursor));
        return SQLITE_OK;
    } catch (const std::exception& error) {
        // SQLite frees this message itself, so it must come from sqlite3_mprintf, and an earlier
        // one is released here. The "%s" keeps percent signs in the error's text from being read
        // as formats.
        sqlite3_free(std::exchange(cursor->pVtab->zErrMsg, sqlite3_mprintf("%s", error.what())));
        return SQLITE_ERROR;
    }
}

int connectTable(sqlite3* connection, void* source, int, const char* const*, sqlite3_vtab** result, char**)
{
    auto* table = static_cast<dbase::Table*>(source);
    // Names are quoted, with inner quotes doubled, so that a field called GROUP is still read as a
    // name.
    QStringList columns;
    for (const dbase::Field& field : table->fields())
        columns << '"' + QString(field.name).replace('"', "\"\"") +
                       (field.isNumber() ? "\" NUMERIC" : "\" TEXT");
    const QByteArray declaration = ("CREATE TABLE x(" + columns.join(',') + ')').toUtf8();
    const int status = sqlite3_declare_vtab(connection, declaration.constData());
    // The object is made only once the declaration is accepted; xDisconnect deletes it.
    if (status == SQLITE_OK)
        *result = new VirtualTable{{}, table};
    return status;
}

int choosePlan(sqlite3_vtab* source, sqlite3_index_info* plan)
{
    const dbase::Table& table = *static_cast<VirtualTable*>(source)->table;
    plan->idxNum = fullScan;
    // The 10 added keeps a scan dearer than the 5 rows of a key lookup even when the table is
    // empty.
    plan->estimatedRows = table.recordCount() + 10;
    for (int i = 0; i < plan->nConstraint && plan->idxNum == fullScan; ++i) {
        const auto& constraint = plan->aConstraint[i];
        // SQLite gives the column -1 for the rowid, which has no place in fields(), so that test
        // must come before the indexing. Only an equality on a key field can become a lookup.
        if (constraint.usable && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ && constraint.iColumn >= 0 &&
            table.fields()[constraint.iColumn].isKey()) {
            plan->idxNum = constraint.iColumn;
            // Position 1 makes SQLite pass the compared value to start() as arguments[0].
            plan->aConstraintUsage[i].argvIndex = 1;
            plan->estimatedRows = 5;
        }
    }
    // With cost equal to rows, a key of a 1000-record table costs 5 against 1010 for the scan,
    // which steers joins to the lookup.
    plan->estimatedCost = double(plan->estimatedRows);
    return SQLITE_OK;
}

// May run many times on one cursor, for instance once for each outer row of a join; each run
// replaces the record cursor.
int start(sqlite3_vtab_cursor* base, int plan, const char*, int, sqlite3_value** arguments)
{
    return guarded(base, [&](VirtualCursor& cursor) {
        dbase::Table& table = cursor.table();
        // SQLite tests the condition again, so a key that is no number may look up anything.
        cursor.records = plan == fullScan
                             ? table.scan()
                             : table.find(table.fields()[plan],
                                          Fixed::fromDouble(sqlite3_value_double(arguments[0])).value_or(0));
        // SQLite expects to stand on the first match after this call, so one step is taken at
        // once.
        cursor.atEnd = !cursor.records->next();
    });
}

int readColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int column)
{
    return guarded(base, [&](VirtualCursor& cursor) {
        const dbase::Field& field = cursor.table().fields()[column];
        const char* record = cursor.records->record();
        if (field.isNumber())
            return setResult(context, field.readNumber(record));
        const QByteArray text =
            (field.isDate() ? field.readDate(record).toString(Qt::ISODate) : field.readText(record)).toUtf8();
        // A blank date sets no result and so reads as NULL, while blank text is still handed over
        // as ''.
        if (!field.isDate() || !text.isEmpty())
            sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    });
}

// Callbacks not listed are null; without xUpdate SQLite refuses to write to the table.
const sqlite3_module dbaseModule = {
    .xConnect = connectTable,
    .xBestIndex = choosePlan,
    .xDisconnect =
        [](sqlite3_vtab* table) {
            delete static_cast<VirtualTable*>(table);
            return SQLITE_OK;
        },
    .xOpen =
        [](sqlite3_vtab*, sqlite3_vtab_cursor** result) {
            *result = new VirtualCursor{};
            return SQLITE_OK;
        },
    .xClose =
        [](sqlite3_vtab_cursor* cursor) {
            // Deleted through its real type, because the base struct has no virtual destructor.
            delete static_cast<VirtualCursor*>(cursor);
            return SQLITE_OK;
        },
    .xFilter = start,
    .xNext =
        [](sqlite3_vtab_cursor* base) {
            // Guarded, since moving to the next record may throw.
            return guarded(base, [](VirtualCursor& cursor) { cursor.atEnd = !cursor.records->next(); });
        },
    .xEof = [](sqlite3_vtab_cursor* cursor) { return int(static_cast<VirtualCursor*>(cursor)->atEnd); },
    .xColumn = readColumn,
    .xRowid =
        [](sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
            *rowid = static_cast<VirtualCursor*>(cursor)->records->number();
            return SQLITE_OK;
        },
};

} // namespace

// The table's address travels as the module's client data and reaches connectTable() as `source`.
// No destructor is registered, so the table remains the caller's.
void attachTable(sqlite3* connection, const QString& name, dbase::Table& table)
{
    // A module without xCreate is itself a table of the module's name.
    sqlite3_create_module(connection, name.toUtf8().constData(), &dbaseModule, &table);
}

void setResult(sqlite3_context* context, Fixed number)
{
    // 150.00 goes out as the integer 150, while 12.35 goes out as floating point.
    if (number == number.truncated())
        sqlite3_result_int64(context, number.whole());
    else
        sqlite3_result_double(context, number.toDouble());
}

} // namespace zumiro::sql
