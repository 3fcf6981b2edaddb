#pragma once

#include "server/Sqlite.h"

#include <QList>
#include <QString>
#include <optional>

namespace server {

// Where a database stands: the identity it is made with, the number of
// saves committed to it, and a random token of its state that each save
// draws anew (keeping the one it replaced), one row inside its file
// (tbDatabaseIdentity) that every save writes. The file alone says where it
// stands; a write-ahead log carries the row's page with each save it holds,
// so the log says which database its saves belong to and from which state
// they lead on. Tokens, unlike counts, tell apart two copies of a database
// that were each used on from one state.
struct DatabaseStamp
{
    // Empty: the database has no identity yet (made by an earlier version).
    QString identity;
    // Saves counted since the identity was given; a file whose row has no
    // count yet stands at 0, a file without an identity at -1.
    qint64 saves = -1;
    // The state's token, and the one before it (0 where none was drawn).
    qint64 token = 0;
    qint64 prior = 0;

    friend bool operator==(const DatabaseStamp &, const DatabaseStamp &) = default;

    // The stamp of a database file as the file alone holds it, its log and
    // index unread; nothing where the file cannot be read so.
    static std::optional<DatabaseStamp> ofFile(const QString &file);
    // The stamp on one page of a database file, read as it lies: a file the
    // engine wrote part of its log back into may not be readable alone, but
    // its stamp's page is whole; nothing where that page holds no stamp.
    static std::optional<DatabaseStamp> onPage(const QString &file, quint32 page, quint32 pageSize);

    // Gives the database of db its identity, or its row the count, where it
    // has none yet; true when something was given.
    static bool give(sqlite::Database &db);
};

// Counts a save: called first in every write transaction, so that no
// change reaches the file or its log without moving the count on. A
// database without a stamp yet (before its start gives it one) counts
// nothing.
class SaveCounter
{
public:
    explicit SaveCounter(sqlite::Database &db) : m_db(db) {}

    void advance();

private:
    sqlite::Database &m_db;
    sqlite::Statement m_update;
};

// The stamps a write-ahead log carries, one for each time its saves wrote
// the row (in the order written), read from the saves the engine
// would apply after a stop: the frames of the log's current round whose
// checksums hold, up to the last committed save.
struct LogStamps
{
    // Whether the log could be read at all.
    bool readable = false;
    // Whether it holds any committed save.
    bool holdsSaves = false;
    QList<DatabaseStamp> stamps;
    // The page the first stamp lies on, and the database's page size.
    quint32 stampPage = 0;
    quint32 pageSize = 0;

    static LogStamps of(const QString &wal);
    // The stamp of the file the log lies beside, as it stands before the
    // log is applied: read from the page the log's first stamp lies on, or
    // else from the file alone.
    std::optional<DatabaseStamp> fileStamp(const QString &file) const;
};

// What a log's stamps say of the file it lies beside.
enum class LogFit {
    // The log's saves are the file's database's and lead on from the file's
    // state, or from an earlier one of which the file holds part of the log.
    LeadsOnFromFile,
    // Another database's, or its saves lead on from a state the file is not
    // in and did not pass through on the way (an older copy put back, a copy
    // used on apart, a log older than the file).
    Another,
    // The log carries no stamp (written before the count, or holding no
    // save), or the file cannot tell: judged as before stamps.
    Unstamped,
};

LogFit fitOf(const std::optional<DatabaseStamp> &file, const LogStamps &log);

} // namespace server
