#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sqlite {
class Database;
}

namespace server {

// What a folder holds of the suite's database, as a start finds it before
// opening it: the one file, the files of a former folder, only the log of a
// database that was taken away, or the log a stop without closing left.
class DatabaseFolder
{
public:
    explicit DatabaseFolder(const QString &folder);

    // A log file, and the name it is kept under.
    struct LeftoverLog
    {
        QString path;
        QString keptAs;
    };

    // The databases of a former folder that has them in files of their own.
    QStringList formerDatabases() const;
    // The database is there: the one file (an empty one too, unless a
    // leftover log lies beside it) or a former folder's files.
    bool holdsDatabase() const;
    // The one file is there to be opened: not missing, and not an empty
    // file beside a leftover log.
    bool fileInPlace() const;
    // Whether the one file is an empty file.
    bool fileEmpty() const;
    // The one file there with no log beside it, as a stop that closed it
    // leaves it (a workstation that has it open has a log): nothing to settle.
    bool closedCleanly() const;

    // The one file's log, its index and its journal where they lie without
    // the file or beside an empty one, and no workstation has it open: the
    // engine would apply them to a new file of that name and damage it, or
    // delete them. Each with the first free name of its own that no
    // database file picks up, stamped with the log's last write.
    QList<LeftoverLog> leftoverLogs() const;
    // Renames the leftover logs to their kept names.
    void keepLeftoverLogs() const;

    // The log a stop without closing left beside the file, which the engine
    // applies to it at the next start: the write-ahead log with its index,
    // or a journal that still holds pages; none while a workstation has the
    // database open, as its log is its own.
    QList<LeftoverLog> logLeftByStop() const;

    // Whether a connection on this machine has the database open or writes
    // it, as the engine's own locks on the file and on its log's index say.
    bool inUse() const;

    // Whether a connection (of this process too) holds a lock on one of the
    // bytes from..to of path, asked of the kernel through the open file, so
    // that the answer holds on any local file system; true where it cannot
    // be told, false where path is not there.
    static bool locked(const QString &path, qint64 from, qint64 to);

    // The identity a database is made with, kept inside its file so that it
    // goes wherever the file goes (copied, restored, on another disk), and
    // another for every database made since, made alike too. Read from the
    // file alone, its log unread: empty where the file has none (made by an
    // earlier version), nothing where the file cannot be read so.
    std::optional<QString> fileIdentity() const;
    // Gives the database of db an identity, and its stamp the count of
    // saves, where it has none yet (see DatabaseStamp); true when given.
    static bool giveIdentity(sqlite::Database &db);

    // Notes which database the logs beside the file are written for (its
    // identity as the file alone holds it), before a start writes to it;
    // writes only when the note changes. A file that holds no identity yet
    // has no note. True when the note names the file's identity.
    bool noteLogsAreForFile() const;
    // Whether the log beside the file was written for another database than
    // the one now there, or for a state of it the file is not in (an older
    // copy put back): as the stamps its saves carry say; for a log without
    // them (an earlier version's, a journal), as the note written before it
    // says, where it names an identity.
    bool logsAreForAnotherFile() const;

    // Names the first of paths there that this user cannot write (as the
    // kernel answers for this process), followed by why that matters; a
    // path that is not there is passed over.
    static void refuseUnwritable(const QStringList &paths, const QString &why);

    // Renames logs to their kept names: never deleted, an earlier kept one
    // never overwritten. Throws when one cannot be kept, so that the file is
    // never opened beside it.
    static void keep(const QList<LeftoverLog> &logs);

private:
    // The files of found with their kept names, one stamp for all.
    static QList<LeftoverLog> withKeptNames(const QStringList &found);
    QString noteFile() const;

    QString m_folder;
    QString m_file;
};

} // namespace server
