#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace server {

// What a folder holds of the suite's database, as a start finds it before
// opening it: the one file, the files of a former folder, or only the log
// of a database that was taken away.
class DatabaseFolder
{
public:
    explicit DatabaseFolder(const QString &folder);

    // A log file found without its database, and the name it is kept under.
    struct LeftoverLog
    {
        QString path;
        QString keptAs;
    };

    // The databases of a former folder that has them in files of their own.
    QStringList formerDatabases() const;
    // The database is there: the one file (even an empty one) or a former folder's files.
    bool holdsDatabase() const;

    // The one file's log, its index and its journal where they lie without
    // the file: the engine would apply them to a new file of that name and
    // damage it. Each with the first free name of its own that no database
    // file picks up, stamped with the log's last write.
    QList<LeftoverLog> leftoverLogs() const;
    // Renames the leftover logs to their kept names: never deleted, an
    // earlier kept one never overwritten. Throws when one cannot be kept, so
    // that no new file is made beside it.
    void keepLeftoverLogs() const;

private:
    QString m_folder;
    QString m_file;
};

} // namespace server
