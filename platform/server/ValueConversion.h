#pragma once

#include "db/Error.h"
#include "db/Recordset.h"

#include <QStringList>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// An error of the engine as the program shows it: names without their
// database prefix, and no longer than a message box can hold.
db::Error engineError(const QString &message, const QString &context = {});
db::Error engineError(sqlite3 *db, const QString &context = {});

// The names of a statement's result columns.
QStringList columnNames(sqlite3_stmt *stmt);

// Steps a prepared statement to its end; answers its rows when it has
// columns. Dates (ISO text in a column declared as a date, or computed)
// come back as date-times. names: the column names when the caller keeps them.
std::optional<db::Recordset> readRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names = nullptr);

} // namespace server
