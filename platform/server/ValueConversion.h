#pragma once

#include "db/Error.h"
#include "db/Recordset.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>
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

// How a column's text values are read, from its declared type: a column
// declared as a date (DATE, DATETIME, SMALLDATETIME) turns ISO dates into
// date-times, a computed one (no declared type) ISO date-times.
enum class ColumnKind : unsigned char { Plain, Date, Undeclared };
QVector<ColumnKind> columnKinds(sqlite3_stmt *stmt);

// Steps a prepared statement to its end; answers its rows when it has
// columns. names and kinds: the statement's, when the caller keeps them;
// rowsExpected: room made for that many rows at once (its last run's).
std::optional<db::Recordset> readRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names = nullptr,
                                      const QVector<ColumnKind> *kinds = nullptr, qsizetype rowsExpected = 0);
// Steps on to at most maxRows more rows; done tells whether the end was reached.
db::Recordset readSomeRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList &names, const QVector<ColumnKind> &kinds,
                           int maxRows, bool &done);

// "yyyy-MM-dd HH:mm:ss" (the first 19 characters of text; fractions of a
// second after them are dropped) as a local date-time, read without Qt's
// format parser; an invalid date-time when it has that shape but no such day
// or time; nothing when it lacks the shape.
std::optional<QDateTime> isoDateTime(const char *text, int size);

} // namespace server
