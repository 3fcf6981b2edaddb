#pragma once

#include "db/Error.h"
#include "server/DatabaseFolder.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace server {

// How far a check has come, in thousandths; answering false stops it. Called
// on the thread that runs the check, a few times a second.
using CheckProgress = std::function<bool(int permille)>;

// Whether the database file is whole with the log a stop without closing
// left beside it, and whether it is whole alone, by the engine's integrity
// check; found out without writing to the file or its log: the file with a
// write-ahead log through a connection that cannot write (its index read,
// not rebuilt in place), with a journal on a copy, the file alone as a file
// that nothing changes. The engine applies any log to any file of its name,
// and a log of another database (or of the file's own later state over an
// older copy) damages it.
class LogCheck
{
public:
    enum class Finding { WholeWithLog, WholeWithoutLog, Damaged };

    // forAnotherFile: whether the log was written for another file than
    // this one (moved in since), when only the file alone is checked; asked
    // on the check's thread, as it may read the whole log.
    LogCheck(const QString &file, const QList<DatabaseFolder::LeftoverLog> &log,
             std::function<bool()> forAnotherFile = {})
        : m_file(file), m_log(log), m_forAnotherFile(std::move(forAnotherFile))
    {
    }

    // Throws when the check cannot be made or was stopped.
    Finding run(const CheckProgress &progress) const;

private:
    QString m_file;
    QList<DatabaseFolder::LeftoverLog> m_log;
    std::function<bool()> m_forAnotherFile;
};

// Where a stop without closing left a log beside the file of folder (no
// workstation has the database open): nothing when the file is whole with it
// (the engine applies it as it opens the file); the log kept under a name of
// its own when its state is keepLog; else a refusal, LogNotApplied where the
// file alone is whole. Call it holding the folder's lock, and open the file
// before letting go of it.
void settleLogLeftByStop(const QString &folder, const CheckProgress &progress, const QStringList &keepLog);

// Removes the copies that checks stopped midway (their start killed) left
// in the temporary folder; a running check's copy stays.
void removeCopiesOfStoppedChecks();

// The file and its log as they lie (names, sizes, last writes): a log
// found again as it was needs no second check.
QStringList logState(const QString &file, const QList<DatabaseFolder::LeftoverLog> &log);

// A start refused: a stop without closing left a log beside the file that
// the file is not whole with, while the file alone is whole. Nothing was
// written; a start told to keep this log opens the file without it.
class LogNotApplied : public db::Error
{
public:
    LogNotApplied(const QString &file, const QList<DatabaseFolder::LeftoverLog> &log);

    QString file;
    QList<DatabaseFolder::LeftoverLog> log;
    QStringList state;
};

} // namespace server
