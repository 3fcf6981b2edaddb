#include "server/DatabaseStamp.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstring>
#include <iterator>
#include <sqlite3.h>

namespace server {

namespace {

// A table of its own, outside every database of the suite, with one row.
const QByteArray stampTable = QByteArrayLiteral("tbDatabaseIdentity");
const QByteArray quotedTable = '"' + stampTable + '"';

quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

quint16 be16(const uchar *p)
{
    return quint16(p[0] << 8 | p[1]);
}

// The log's running checksum: pairs of 32-bit words in the byte order the
// log's magic number names, each pair folded into both sums.
struct Checksum
{
    quint32 first = 0;
    quint32 second = 0;

    void add(const uchar *data, qsizetype size, bool bigEndian)
    {
        for (qsizetype i = 0; i + 8 <= size; i += 8) {
            const uchar *p = data + i;
            const quint32 a = bigEndian ? be32(p) : quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
            const uchar *q = p + 4;
            const quint32 b = bigEndian ? be32(q) : quint32(q[3]) << 24 | quint32(q[2]) << 16 | quint32(q[1]) << 8 | q[0];
            first += a + second;
            second += b + first;
        }
    }
    bool matches(const uchar *stored) const { return be32(stored) == first && be32(stored + 4) == second; }
};

// The engine's variable-length integer; false where it runs past end.
bool readVarint(const uchar *&p, const uchar *end, quint64 &value)
{
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (p >= end)
            return false;
        const uchar byte = *p++;
        if (i == 8) {
            value = value << 8 | byte;
            return true;
        }
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return true;
    }
    return true;
}

bool isHex(const uchar *p, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (!((p[i] >= '0' && p[i] <= '9') || (p[i] >= 'a' && p[i] <= 'f')))
            return false;
    }
    return true;
}

// An integer column of a record: its width in bytes by serial type (1 to 6;
// 8 and 9 are the constants 0 and 1), -1 for any other type.
int integerWidth(quint64 type)
{
    constexpr int widths[] = {-1, 1, 2, 3, 4, 6, 8, -1, 0, 0};
    return type < std::size(widths) ? widths[type] : -1;
}

qint64 integerAt(const uchar *p, quint64 type)
{
    if (type == 8 || type == 9)
        return type == 9 ? 1 : 0;
    // Big-endian two's complement of the type's width.
    qint64 value = (p[0] & 0x80) ? -1 : 0;
    for (int i = 0; i < integerWidth(type); ++i)
        value = qint64(quint64(value) << 8 | p[i]);
    return value;
}

// The stamp where a page of the log is the stamp's own: a table's leaf
// page holding one row of an identity of 32 hex digits and three integers.
// No other table of the suite has that shape.
std::optional<DatabaseStamp> stampOnPage(const uchar *page, qsizetype size)
{
    if (size < 16 || page[0] != 0x0d || be16(page + 3) != 1)
        return std::nullopt;
    const quint16 cell = be16(page + 8);
    const uchar *end = page + size;
    const uchar *p = page + cell;
    quint64 payload = 0, rowid = 0, headerSize = 0;
    if (cell < 8 || !readVarint(p, end, payload) || !readVarint(p, end, rowid) || payload > quint64(end - p))
        return std::nullopt;
    const uchar *record = p;
    const uchar *recordEnd = p + payload;
    quint64 types[4] = {};
    if (!readVarint(p, recordEnd, headerSize) || headerSize > payload)
        return std::nullopt;
    for (quint64 &type : types) {
        if (!readVarint(p, recordEnd, type))
            return std::nullopt;
    }
    if (p != record + headerSize || types[0] != 13 + 2 * 32)
        return std::nullopt;
    qsizetype body = 32;
    for (int i = 1; i < 4; ++i) {
        if (integerWidth(types[i]) < 0)
            return std::nullopt;
        body += integerWidth(types[i]);
    }
    if (recordEnd - p != body || !isHex(p, 32))
        return std::nullopt;
    DatabaseStamp stamp;
    stamp.identity = QString::fromLatin1(reinterpret_cast<const char *>(p), 32);
    p += 32;
    qint64 *values[] = {&stamp.saves, &stamp.token, &stamp.prior};
    for (int i = 0; i < 3; ++i) {
        *values[i] = integerAt(p, types[i + 1]);
        p += integerWidth(types[i + 1]);
    }
    return stamp;
}

bool hasRows(sqlite::Database &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(quotedTable))).toInt() > 0;
}

// The columns a save writes, each added to a row given before saves were counted.
const char *const countColumns[] = {"Saves", "Token", "Prior"};

bool countsSaves(sqlite::Database &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name IN ('Saves', 'Token', 'Prior')")
                         .arg(QString::fromLatin1(stampTable)))
               .toInt()
           == 3;
}

} // namespace

std::optional<DatabaseStamp> DatabaseStamp::ofFile(const QString &file)
{
    // Read by the engine as a file that nothing changes: its log and index
    // never read, no lock taken (a descriptor the engine keeps open while
    // this process holds locks on the file is left alone).
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(sqlite::fileUri(file, QStringLiteral("immutable=1")).toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::optional<DatabaseStamp> stamp;
    const auto prepared = [&](const QByteArray &sql) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return static_cast<sqlite3_stmt *>(nullptr);
        }
        return stmt;
    };
    if (rc == SQLITE_OK) {
        // Whether the table is there first: a file without it has no
        // identity, a file that cannot be read tells nothing.
        sqlite3_stmt *stmt = prepared("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + stampTable + "'");
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const bool there = sqlite3_column_int(stmt, 0) > 0;
            sqlite3_finalize(stmt);
            stmt = nullptr;
            if (!there) {
                stamp = DatabaseStamp();
            } else {
                // A row given before saves were counted stands at 0.
                stmt = prepared("SELECT Identity, Saves, Token, Prior FROM " + quotedTable);
                if (!stmt)
                    stmt = prepared("SELECT Identity, 0, 0, 0 FROM " + quotedTable);
                const int step = stmt ? sqlite3_step(stmt) : SQLITE_ERROR;
                if (step == SQLITE_ROW)
                    stamp = DatabaseStamp{QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
                                          sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2),
                                          sqlite3_column_int64(stmt, 3)};
                else if (step == SQLITE_DONE)
                    stamp = DatabaseStamp();
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return stamp;
}

std::optional<DatabaseStamp> DatabaseStamp::onPage(const QString &file, quint32 page, quint32 pageSize)
{
    QFile read(file);
    if (page < 2 || pageSize == 0 || !read.open(QIODevice::ReadOnly) || !read.seek(qint64(page - 1) * pageSize))
        return std::nullopt;
    const QByteArray bytes = read.read(pageSize);
    if (bytes.size() != qsizetype(pageSize))
        return std::nullopt;
    return stampOnPage(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

bool DatabaseStamp::give(sqlite::Database &db)
{
    const QString table = QString::fromLatin1(quotedTable);
    // A plain read first: every start but the first on a database without it.
    if (countsSaves(db) && hasRows(db))
        return false;
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    const bool inTransaction = !sqlite3_get_autocommit(db.handle());
    if (!inTransaction)
        db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // Two workstations starting together give it once.
        db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Identity TEXT NOT NULL, Saves INTEGER NOT NULL DEFAULT 0, "
                               "Token INTEGER NOT NULL DEFAULT 0, Prior INTEGER NOT NULL DEFAULT 0)")
                    .arg(table));
        bool given = false;
        if (!countsSaves(db)) {
            for (const char *column : countColumns)
                db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER NOT NULL DEFAULT 0").arg(table, QLatin1String(column)));
            given = true;
        }
        if (!hasRows(db)) {
            sqlite::Statement insert =
                db.prepare(QStringLiteral("INSERT INTO %1 (Identity, Saves, Token, Prior) VALUES (?, 0, random(), 0)").arg(table));
            insert.bind(1, QString::fromLatin1(random.toHex()));
            insert.run();
            given = true;
        }
        if (!inTransaction)
            db.exec(QStringLiteral("COMMIT"));
        return given;
    } catch (...) {
        if (!inTransaction)
            sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveCounter::advance()
{
    if (!m_update) {
        // Prepared again at each save until the start gives the stamp.
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = "UPDATE " + quotedTable + " SET Saves = Saves + 1, Prior = Token, Token = random()";
        if (sqlite3_prepare_v3(m_db.handle(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return;
        }
        m_update = sqlite::Statement(m_db.handle(), stmt);
    }
    m_update.run();
    m_update.reset();
}

LogStamps LogStamps::of(const QString &wal)
{
    LogStamps log;
    QFile file(wal);
    if (!file.open(QIODevice::ReadOnly))
        return log;
    log.readable = true;
    // What the engine reads of a log after a stop: a header whose checksum
    // holds, then frames of the header's round (its two salts) whose running
    // checksum holds; the saves are those up to the last committing frame.
    uchar header[32];
    if (file.read(reinterpret_cast<char *>(header), sizeof header) != qint64(sizeof header))
        return log;
    const quint32 magic = be32(header);
    const quint32 pageSize = be32(header + 8);
    if ((magic & ~1u) != 0x377f0682u || be32(header + 4) != 3007000u || pageSize < 512 || pageSize > 65536
        || (pageSize & (pageSize - 1)) != 0)
        return log;
    const bool bigEndian = magic & 1;
    log.pageSize = pageSize;
    Checksum sum;
    sum.add(header, 24, bigEndian);
    if (!sum.matches(header + 24))
        return log;
    QByteArray frame(24 + qsizetype(pageSize), Qt::Uninitialized);
    auto *bytes = reinterpret_cast<uchar *>(frame.data());
    QList<DatabaseStamp> pending;
    while (file.read(frame.data(), frame.size()) == frame.size()) {
        if (be32(bytes) == 0 || std::memcmp(bytes + 8, header + 16, 8) != 0)
            break;
        Checksum next = sum;
        next.add(bytes, 8, bigEndian);
        next.add(bytes + 24, pageSize, bigEndian);
        if (!next.matches(bytes + 16))
            break;
        sum = next;
        if (const auto stamp = stampOnPage(bytes + 24, pageSize)) {
            pending << *stamp;
            if (log.stampPage == 0)
                log.stampPage = be32(bytes);
        }
        if (be32(bytes + 4) != 0) {
            log.holdsSaves = true;
            log.stamps += pending;
            pending.clear();
        }
    }
    return log;
}

std::optional<DatabaseStamp> LogStamps::fileStamp(const QString &file) const
{
    if (const auto onPage = DatabaseStamp::onPage(file, stampPage, pageSize))
        return onPage;
    return DatabaseStamp::ofFile(file);
}

LogFit fitOf(const std::optional<DatabaseStamp> &file, const LogStamps &log)
{
    if (!file || log.stamps.isEmpty())
        return LogFit::Unstamped;
    const DatabaseStamp &first = log.stamps.constFirst();
    // One database's saves, each leading on from the state before it (a
    // row written again without a save, as by VACUUM, keeps its token).
    for (qsizetype i = 1; i < log.stamps.size(); ++i) {
        const DatabaseStamp &before = log.stamps.at(i - 1);
        const DatabaseStamp &stamp = log.stamps.at(i);
        if (stamp.identity != first.identity || (stamp.token != before.token && stamp.prior != before.token))
            return LogFit::Another;
    }
    // A file without an identity can only be continued by the log that
    // gives it one, whose first stamp is the one given: as before stamps,
    // the note and the engine's check judge it.
    if (file->identity.isEmpty())
        return first.saves == 0 && first.prior == 0 ? LogFit::Unstamped : LogFit::Another;
    if (first.identity != file->identity)
        return LogFit::Another;
    // The state the log began from, or one it passed through: a file the
    // engine wrote part of the log back into, which applying it completes.
    if (file->token == first.prior)
        return LogFit::LeadsOnFromFile;
    for (const DatabaseStamp &stamp : log.stamps) {
        if (stamp.token == file->token)
            return LogFit::LeadsOnFromFile;
    }
    return LogFit::Another;
}

} // namespace server
