#include "server/ValueConversion.h"

#include "server/NameMap.h"
#include "server/StatementParser.h"

#include <QVarLengthArray>
#include <sqlite3.h>

namespace server {

namespace {

constexpr int messageShown = 500;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "yyyy-MM-dd hh:mm:ss", with or without fractions of a second. Checked by
// hand: it runs for every text value of every row returned.
bool looksLikeDateTime(const char *text, int size)
{
    static constexpr char shape[] = "dddd-dd-dd dd:dd:dd";
    if (size < 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        if (shape[i] == 'd' ? !isDigit(text[i]) : text[i] != shape[i])
            return false;
    }
    if (size == 19)
        return true;
    if (text[19] != '.' || size == 20)
        return false;
    for (int i = 20; i < size; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}

bool looksLikeDate(const char *text, int size)
{
    return size == 10 && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && isDigit(text[3])
           && text[4] == '-' && isDigit(text[5]) && isDigit(text[6]) && text[7] == '-' && isDigit(text[8])
           && isDigit(text[9]);
}

int digits(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

QDate isoDate(const char *text)
{
    return QDate(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
}

// Whether a column's declared type names a date (DATE, DATETIME, SMALLDATETIME).
bool declaredAsDate(const char *declared)
{
    if (!declared)
        return false;
    for (const char *p = declared; p[0] && p[1] && p[2] && p[3]; ++p) {
        if (qstrnicmp(p, "DATE", 4) == 0)
            return true;
    }
    return false;
}

// Text as a QString. ASCII, nearly every value here, is widened in one pass
// (Qt's decoder costs more for the short texts of a row); anything else is
// decoded by Qt.
QString fromUtf8(const char *text, int size)
{
    if (size == 0)
        return QString();
    QString result(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            return QString::fromUtf8(text, size);
        out[i] = byte;
    }
    return result;
}

QVariant textValue(const char *text, int size, ColumnKind kind)
{
    if (kind != ColumnKind::Plain) {
        if (const auto dateTime = isoDateTime(text, size))
            return *dateTime;
    }
    if (kind == ColumnKind::Date) {
        // The usual shape is read by hand; anything else as Qt reads it.
        const QDate date = looksLikeDate(text, size)
                               ? isoDate(text)
                               : QDate::fromString(QString::fromUtf8(text, size), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return fromUtf8(text, size);
}

// Whether a text value already read holds these UTF-8 bytes (ASCII only:
// other texts are simply read again).
bool sameText(const QVariant &value, const char *text, int size)
{
    if (value.metaType() != QMetaType::fromType<QString>())
        return false;
    const QString &known = *static_cast<const QString *>(value.constData());
    if (known.size() != size)
        return false;
    const QChar *chars = known.constData();
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80 || chars[i].unicode() != byte)
            return false;
    }
    return true;
}

// One column's reading across the rows: a text equal to the column's value
// in one of the two rows read last (a surname down a name search, a sex)
// shares that value instead of being converted again. A column whose values
// seldom repeat soon stops looking; date columns never look.
class ColumnReader
{
public:
    explicit ColumnReader(ColumnKind kind = ColumnKind::Plain) : m_kind(kind), m_looking(kind == ColumnKind::Plain) {}

    // Reads a value into its cell of the row being read; the cells of
    // earlier rows stay where they are until the rows are handed over.
    void read(sqlite3_value *value, QVariant *cell)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            *cell = QVariant::fromValue<qint64>(sqlite3_value_int64(value));
            return;
        case SQLITE_FLOAT:
            *cell = sqlite3_value_double(value);
            return;
        case SQLITE_BLOB:
            *cell = QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
            return;
        default:
            break;
        }
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        if (m_looking) {
            for (const QVariant *recent : m_recent) {
                if (recent && sameText(*recent, text, size)) {
                    *cell = *recent;
                    ++m_hits;
                    return;
                }
            }
            // Looking pays while at least one value in four repeats.
            if (++m_misses == 32)
                m_looking = m_hits * 3 >= m_misses;
        }
        *cell = textValue(text, size, m_kind);
        m_recent[m_next] = cell;
        m_next = 1 - m_next;
    }

private:
    ColumnKind m_kind;
    bool m_looking;
    const QVariant *m_recent[2] = {nullptr, nullptr};
    int m_next = 0;
    int m_hits = 0;
    int m_misses = 0;
};

} // namespace

std::optional<QDateTime> isoDateTime(const char *text, int size)
{
    if (!looksLikeDateTime(text, size))
        return std::nullopt;
    const QDate date = isoDate(text);
    const QTime time(digits(text + 11, 2), digits(text + 14, 2), digits(text + 17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

db::Error engineError(const QString &message, const QString &context)
{
    // The engine quotes the piece of a statement it stumbled on: a value may be long.
    QString text = NameMap::readable(statementForMessage(context.isEmpty() ? message : context + QStringLiteral(": ") + message));
    if (text.size() > messageShown)
        text = text.left(messageShown) + QStringLiteral("…");
    return db::Error(text);
}

db::Error engineError(sqlite3 *db, const QString &context)
{
    return engineError(QString::fromUtf8(sqlite3_errmsg(db)), context);
}

QStringList columnNames(sqlite3_stmt *stmt)
{
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    return names;
}

QVector<ColumnKind> columnKinds(sqlite3_stmt *stmt)
{
    QVector<ColumnKind> kinds;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const char *declared = sqlite3_column_decltype(stmt, i);
        kinds << (!declared ? ColumnKind::Undeclared : declaredAsDate(declared) ? ColumnKind::Date : ColumnKind::Plain);
    }
    return kinds;
}

std::optional<db::Recordset> readRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names,
                                      const QVector<ColumnKind> *kinds, qsizetype rowsExpected)
{
    const int columns = sqlite3_column_count(stmt);
    const QVector<ColumnKind> ownKinds = kinds ? QVector<ColumnKind>() : columnKinds(stmt);
    const QVector<ColumnKind> &kindOf = kinds ? *kinds : ownKinds;
    // On the stack for the usual widths: no large allocation per statement.
    QVarLengthArray<ColumnReader, 16> readers;
    for (int i = 0; i < columns; ++i)
        readers.append(ColumnReader(kindOf.value(i, ColumnKind::Undeclared)));
    QVector<QVector<QVariant>> rows;
    rows.reserve(rowsExpected);
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            const db::Error error = engineError(db);
            sqlite3_reset(stmt);
            throw error;
        }
        // One call per cell: the value's type, text and size come from the
        // value itself, not from three calls on the statement.
        QVector<QVariant> row(columns);
        QVariant *cells = row.data();
        for (int i = 0; i < columns; ++i)
            readers[i].read(sqlite3_column_value(stmt, i), cells + i);
        rows.append(std::move(row));
    }
    if (columns == 0)
        return std::nullopt;
    return db::Recordset(names ? *names : columnNames(stmt), std::move(rows));
}

} // namespace server
