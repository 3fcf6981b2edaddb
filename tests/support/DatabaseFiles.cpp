/*
 * Helpers for tests that stage database folders by hand: leaving a save only in SQLite's
 * write-ahead log, checking for that save, reading a file whole, listing a folder's state, and
 * parking a child process until it is killed. leaveSaveInLog copies the database with its -wal and
 * -shm while a server still has them open. After the server closes, it puts those copies back, so
 * the folder looks as if the process died before the log was folded into the file.
 */
#include "support/DatabaseFiles.h"

#include "server/EmbeddedServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <thread>

namespace testsupport {

namespace {

// Suffixes of the three files handled together: the database itself (empty suffix), its log and
// the log's index.
const QStringList fileAndLog = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

} // namespace

void leaveSaveInLog(const QString &folder)
{
    const QString file = server::EmbeddedServer::databaseFile(folder);
    const QTemporaryDir snapshot;
    {
        server::EmbeddedServer saving(folder);
        // The save stays in the log, as it does until the log grows long.
        QCOMPARE(sqlite3_exec(saving.handle(), "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr), SQLITE_OK);
        saving.query(QStringLiteral("INSERT INTO Patient_Data.tbUser VALUES ('LOGGED', 'SAVED IN THE LOG', '$argon2id$logged')"));
        // The files as they lie on disk while it runs: what a kill leaves.
        for (const QString &suffix : fileAndLog)
            QVERIFY(QFile::copy(file + suffix, snapshot.filePath(QStringLiteral("Velmora.sqlite") + suffix)));
    }
    // Closing the server can checkpoint the log into the file and delete the log; putting all
    // three snapshot copies back undoes that.
    for (const QString &suffix : fileAndLog) {
        QFile::remove(file + suffix);
        QVERIFY(QFile::copy(snapshot.filePath(QStringLiteral("Velmora.sqlite") + suffix), file + suffix));
    }
    // A non-empty -wal confirms that the save is still only in the log.
    QVERIFY(QFileInfo(file + QStringLiteral("-wal")).size() > 0);
}

bool holdsLoggedSave(server::EmbeddedServer &server)
{
    // An empty result (eof) means the row that leaveSaveInLog inserted is absent.
    return !server.query(QStringLiteral("SELECT 1 FROM Patient_Data.tbUser WHERE UserCode = 'LOGGED'")).eof();
}

void sayReadyAndWaitToBeKilled()
{
    std::printf("ready\n");
    // Flushing lets the parent read ready at once even when standard output is a buffered pipe.
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // Any file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderState(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {QStringLiteral("no folder %1").arg(folder)};
    QStringList state;
    // Hidden and system entries are included and sorted by name, so two listings match only when
    // no entry was added, removed, resized or given a new write time.
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        state << QStringLiteral("%1 %2 %3").arg(entry.fileName()).arg(entry.size()).arg(
                     entry.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

} // namespace testsupport
