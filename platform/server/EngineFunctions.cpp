#include "server/EngineFunctions.h"

#include "runtime/Runtime.h"
#include "server/NameMap.h"

#include <QDateTime>
#include <sqlite3.h>

namespace server {

namespace {

// The sample data is written as if the database were made on this day.
const QDate sampleWrittenFor(2024, 5, 22);

QString argumentText(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

void resultText(sqlite3_context *context, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void sqlGetDate(sqlite3_context *context, int, sqlite3_value **)
{
    resultText(context, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A program date as ISO text; an empty masked date box reads as no date.
void sqlMdy(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = argumentText(argv[0]).trimmed();
    if (text.isEmpty() || QString(text).remove(QLatin1Char(' ')) == QLatin1String("//")) {
        sqlite3_result_null(context);
        return;
    }
    // What is no date stays as written, so the column's own check refuses it by name.
    const auto iso = isoFromProgramDate(text);
    if (!iso) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    resultText(context, *iso);
}

void sqlIsNull(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_result_value(context, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void sqlLen(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QString text = argumentText(argv[0]);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    sqlite3_result_int(context, int(text.size()));
}

// The engine's own upper() and lower() know ASCII only: 'peña' would never find PEÑA.
void sqlUpper(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(context);
    else
        resultText(context, argumentText(argv[0]).toUpper());
}

void sqlLower(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(context);
    else
        resultText(context, argumentText(argv[0]).toLower());
}

// A sample date written for the day the sample was made, moved to the day
// this database is made: a newcomer's first report shows rows.
void sqlSampleDate(sqlite3_context *context, int, sqlite3_value **argv)
{
    const QString text = argumentText(argv[0]);
    QDateTime written = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!written.isValid()) {
        sqlite3_result_error(context, "SampleDate takes yyyy-mm-dd hh:mm:ss", -1);
        return;
    }
    const qint64 shift = sampleWrittenFor.daysTo(sampleDay());
    resultText(context, written.addDays(shift).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// QUINSET's fn_GetLastControlNum(date): the control number to give next, one
// past the highest numeric one a posting holds, five digits wide. The date
// does not enter it: control numbers run on across days.
void sqlNextControlNum(sqlite3_context *context, int, sqlite3_value **)
{
    static const QByteArray sql =
        QStringLiteral("SELECT printf('%05d', coalesce(max(CAST(ControlNum AS INTEGER)), 0) + 1) FROM %1 "
                       "WHERE ControlNum <> '' AND ControlNum NOT GLOB '*[^0-9]*'")
            .arg(NameMap::physical(QStringLiteral("QUINSET"), QStringLiteral("tbQuinsetRequest")))
            .toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(sqlite3_context_db_handle(context), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK
        || sqlite3_step(stmt) != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        sqlite3_result_error(context, "fn_GetLastControlNum could not read the control numbers", -1);
        return;
    }
    sqlite3_result_value(context, sqlite3_column_value(stmt, 0));
    sqlite3_finalize(stmt);
}

} // namespace

std::optional<QString> isoFromProgramDate(const QString &text)
{
    // The workstation's date forms, as the run-time library reads them; a
    // time alone is no date here.
    if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('-')))
        return std::nullopt;
    if (!vb::IsDate(text))
        return std::nullopt;
    return vb::CDate(text).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDate sampleDay()
{
    const QDate set = QDate::fromString(qEnvironmentVariable("VELMORA_SAMPLE_DAY"), QStringLiteral("yyyy-MM-dd"));
    return set.isValid() ? set : QDate::currentDate();
}

void registerEngineFunctions(sqlite3 *db)
{
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "GetDate", 0, SQLITE_UTF8, nullptr, sqlGetDate, nullptr, nullptr);
    sqlite3_create_function(db, "mdy", 1, pure, nullptr, sqlMdy, nullptr, nullptr);
    sqlite3_create_function(db, "isnull", 2, pure, nullptr, sqlIsNull, nullptr, nullptr);
    sqlite3_create_function(db, "len", 1, pure, nullptr, sqlLen, nullptr, nullptr);
    sqlite3_create_function(db, "upper", 1, pure, nullptr, sqlUpper, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, pure, nullptr, sqlLower, nullptr, nullptr);
    sqlite3_create_function(db, "fn_GetLastControlNum", 1, SQLITE_UTF8, nullptr, sqlNextControlNum, nullptr, nullptr);
    sqlite3_create_function(db, "SampleDate", 1, SQLITE_UTF8, nullptr, sqlSampleDate, nullptr, nullptr);
}

} // namespace server
