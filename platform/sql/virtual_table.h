#pragma once

#include "platform/dbase/table.h"

struct sqlite3;
struct sqlite3_context;

namespace zumiro::sql {

/// Lets the connection's statements read the table under this name. It must outlive them.
void attachTable(sqlite3* connection, const QString& name, dbase::Table& table);

/// Hands SQLite a number: as an integer when it is whole, so that sums of lei stay exact.
void setResult(sqlite3_context* context, Fixed number);

} // namespace zumiro::sql
