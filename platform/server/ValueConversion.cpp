#include "server/ValueConversion.h"

#include "server/NameMap.h"
#include "server/StatementParser.h"

#include <QVarLengthArray>
#include <cstring>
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

bool isAscii(const char *text, int size)
{
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, text + i, 8);
        if (word & 0x8080808080808080ull)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// The texts of one result as QStrings. A string of its own per cell costs an
// allocation and a release each, more than the engine spends finding the
// row; so short ASCII texts, nearly every value here, are widened side by
// side into shared blocks, each text a QString on its slice of a block (its
// own terminating zero after it, as a QString's data has). Writing to such
// a string copies it first, as for any shared string; a block is released
// with the last string on it, so one kept text keeps at most one block.
class TextStore
{
public:
    QString text(const char *utf8, int size)
    {
        if (size == 0)
            return QString();
        if (size > longText || !isAscii(utf8, size))
            return QString::fromUtf8(utf8, size);
        if (m_used + size + 1 > m_block.size()) {
            m_block = QString(blockSize, Qt::Uninitialized);
            m_used = 0;
        }
        QString::DataPointer slice(m_block.data_ptr()); // one more holder of the block
        slice.ptr += m_used;
        slice.size = size;
        char16_t *out = slice.ptr;
        for (int i = 0; i < size; ++i)
            out[i] = static_cast<unsigned char>(utf8[i]);
        out[size] = u'\0';
        m_used += size + 1;
        return QString(std::move(slice));
    }

private:
    static constexpr int blockSize = 8192; // characters
    static constexpr int longText = 512;
    QString m_block;
    qsizetype m_used = 0;
};

QVariant textValue(const char *text, int size, ColumnKind kind, TextStore &store)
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
    return store.text(text, size);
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

    // Appends a value's cell to cells, which has room for it: earlier
    // values are remembered by position, as cells grows row by row.
    void read(sqlite3_value *value, QVector<QVariant> &cells, TextStore &store)
    {
        switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            cells.emplaceBack();
            return;
        case SQLITE_INTEGER:
            cells.emplaceBack(qlonglong(sqlite3_value_int64(value)));
            return;
        case SQLITE_FLOAT:
            cells.emplaceBack(sqlite3_value_double(value));
            return;
        case SQLITE_BLOB:
            cells.emplaceBack(QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
            return;
        default:
            break;
        }
        const char *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        if (m_looking) {
            for (const qsizetype recent : m_recent) {
                if (recent >= 0 && sameText(cells.at(recent), text, size)) {
                    const QVariant &known = cells.at(recent); // no reallocation: the room is there
                    cells.emplaceBack(known);
                    ++m_hits;
                    return;
                }
            }
            // Looking pays while at least one value in four repeats.
            if (++m_misses == 32)
                m_looking = m_hits * 3 >= m_misses;
        }
        m_recent[m_next] = cells.size();
        m_next = 1 - m_next;
        if (m_kind != ColumnKind::Plain) {
            cells.emplaceBack(textValue(text, size, m_kind, store));
            return;
        }
        // The text moved into a cell made for it: no count taken and dropped again.
        cells.emplaceBack(QString()).setValue(store.text(text, size));
    }

private:
    ColumnKind m_kind;
    bool m_looking;
    qsizetype m_recent[2] = {-1, -1};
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

namespace {

// Steps to the end, or to maxRows rows when that is not negative.
QVector<QVariant> stepRows(sqlite3 *db, sqlite3_stmt *stmt, const QVector<ColumnKind> &kindOf, qsizetype rowsExpected,
                           int maxRows, bool &done)
{
    const int columns = sqlite3_column_count(stmt);
    // On the stack for the usual widths: no large allocation per statement.
    QVarLengthArray<ColumnReader, 16> readers;
    for (int i = 0; i < columns; ++i)
        readers.append(ColumnReader(kindOf.value(i, ColumnKind::Undeclared)));
    QVector<QVariant> cells;
    cells.reserve(rowsExpected * columns);
    TextStore texts;
    done = false;
    for (int row = 0; maxRows < 0 || row < maxRows; ++row) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) {
            done = true;
            break;
        }
        if (rc != SQLITE_ROW) {
            const db::Error error = engineError(db);
            sqlite3_reset(stmt);
            throw error;
        }
        // Room for the whole row first: a repeated text is copied from a
        // cell of this same vector.
        if (cells.capacity() - cells.size() < columns)
            cells.reserve(qMax(cells.capacity() * 2, cells.size() + columns * 16));
        // One call per cell: the value's type, text and size come from the
        // value itself, not from three calls on the statement.
        for (int i = 0; i < columns; ++i)
            readers[i].read(sqlite3_column_value(stmt, i), cells, texts);
    }
    return cells;
}

} // namespace

std::optional<db::Recordset> readRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names,
                                      const QVector<ColumnKind> *kinds, qsizetype rowsExpected)
{
    const int columns = sqlite3_column_count(stmt);
    const QVector<ColumnKind> ownKinds = kinds ? QVector<ColumnKind>() : columnKinds(stmt);
    bool done = false;
    QVector<QVariant> cells = stepRows(db, stmt, kinds ? *kinds : ownKinds, rowsExpected, -1, done);
    if (columns == 0)
        return std::nullopt;
    return db::Recordset::fromCells(names ? *names : columnNames(stmt), std::move(cells));
}

db::Recordset readSomeRows(sqlite3 *db, sqlite3_stmt *stmt, const QStringList &names, const QVector<ColumnKind> &kinds,
                           int maxRows, bool &done)
{
    return db::Recordset::fromCells(names, stepRows(db, stmt, kinds, qBound(0, maxRows, 1024), qMax(0, maxRows), done));
}

} // namespace server
