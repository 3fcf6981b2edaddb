/*
 * Tests how a database folder is judged before start-up, and what a start does when the database
 * file is gone but its write-ahead log remains. whatAFolderHolds creates named files in a
 * temporary folder, then checks DatabaseFolder's holdsDatabase answer and its list of leftover
 * logs, each given a kept name. leftoverLogIsKeptNotApplied uses leaveSaveInLog to leave a save
 * only in the log, moves the database file away and starts a server. It then checks that the log
 * was renamed aside rather than replayed, and that putting the file and the kept log back recovers
 * the save.
 */
#include "server/DatabaseFolder.h"
#include "server/EmbeddedServer.h"
#include "support/DatabaseFiles.h"
#include "support/Fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using testsupport::contentOf;

// Creates or truncates path and writes content, so an empty content leaves a zero-length file; a
// failed QVERIFY only returns from this helper.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The first field of SQLite's integrity_check result, which is the text ok for a sound database.
QString integrityOf(server::EmbeddedServer &server)
{
    return server.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString();
}

} // namespace

// A database file taken away from its folder while its log stays there: the
// next start makes a new file and never applies the log to it.
class TestVanishedDatabase : public QObject
{
    Q_OBJECT
private slots:
    void whatAFolderHolds_data();
    void whatAFolderHolds();
    void leftoverLogIsKeptNotApplied_data();
    void leftoverLogIsKeptNotApplied();
};

void TestVanishedDatabase::whatAFolderHolds_data()
{
    // A name ending in :full gets some bytes written, and any other name an empty file;
    // leftoverLogs is compared in the order DatabaseFolder reports the logs.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("holdsDatabase");
    QTest::addColumn<QStringList>("leftoverLogs");
    QTest::newRow("new folder") << QStringList() << false << QStringList();
    // A zero-byte database file alone still counts as holding a database.
    QTest::newRow("empty database file") << QStringList{"Velmora.sqlite"} << true << QStringList();
    QTest::newRow("database with its log")
        << QStringList{"Velmora.sqlite:full", "Velmora.sqlite-wal", "Velmora.sqlite-shm"} << true << QStringList();
    // Asked about as a missing file is: the engine would delete the log.
    QTest::newRow("empty database file beside a log")
        << QStringList{"Velmora.sqlite", "Velmora.sqlite-wal", "Velmora.sqlite-shm"} << false
        << QStringList{"Velmora.sqlite-wal", "Velmora.sqlite-shm"};
    QTest::newRow("empty database file beside a journal")
        << QStringList{"Velmora.sqlite", "Velmora.sqlite-journal"} << false << QStringList{"Velmora.sqlite-journal"};
    QTest::newRow("log without its database") << QStringList{"Velmora.sqlite-wal", "Velmora.sqlite-shm"} << false
                                              << QStringList{"Velmora.sqlite-wal", "Velmora.sqlite-shm"};
    QTest::newRow("journal without its database")
        << QStringList{"Velmora.sqlite-journal"} << false << QStringList{"Velmora.sqlite-journal"};
    // Another workstation making the database, or one killed while making it.
    QTest::newRow("a start making the database")
        << QStringList{"Velmora.sqlite-move", "Velmora.sqlite-writers", "Velmora.sqlite.making",
                       "Velmora.sqlite.making-wal", "Velmora.sqlite.making-shm"}
        << false << QStringList();
    // Files of other names with the .sqlite ending are enough for holdsDatabase.
    QTest::newRow("former folder") << QStringList{"QUINSET.sqlite", "Patient_Data.sqlite"} << true << QStringList();
    // A log that already carries a .kept- suffix is neither a database nor a leftover log.
    QTest::newRow("a log kept before") << QStringList{"Velmora.sqlite-wal.kept-20260304-050607"} << false
                                       << QStringList();
}

void TestVanishedDatabase::whatAFolderHolds()
{
    QFETCH(QStringList, files);
    QFETCH(bool, holdsDatabase);
    QFETCH(QStringList, leftoverLogs);
    const QTemporaryDir dir;
    // section keeps the text before the first colon as the file name.
    for (const QString &name : files)
        writeFile(dir.filePath(name.section(QLatin1Char(':'), 0, 0)), name.endsWith(QLatin1String(":full")) ? "pages" : "");
    const server::DatabaseFolder place(dir.path());
    QCOMPARE(place.holdsDatabase(), holdsDatabase);
    QStringList found;
    for (const auto &log : place.leftoverLogs()) {
        // Each leftover log's kept name must lie in the same folder and must no longer end in
        // -wal.
        QCOMPARE(QFileInfo(log.keptAs).path(), dir.path());
        QVERIFY(!QFileInfo(log.keptAs).fileName().endsWith(QLatin1String("-wal")));
        found << QFileInfo(log.path).fileName();
    }
    QCOMPARE(found, leftoverLogs);
}

void TestVanishedDatabase::leftoverLogIsKeptNotApplied_data()
{
    QTest::addColumn<bool>("earlierKept");
    QTest::newRow("first log kept") << false;
    QTest::newRow("a log kept before") << true;
}

void TestVanishedDatabase::leftoverLogIsKeptNotApplied()
{
    QFETCH(bool, earlierKept);
    const QTemporaryDir dir;
    const QTemporaryDir backup;
    // The path of the database file inside dir, as the server names it.
    const QString file = server::EmbeddedServer::databaseFile(dir.path());
    const QString wal = file + QStringLiteral("-wal");
    // The database file now lacks the save, which sits only in the -wal file beside it.
    testsupport::leaveSaveInLog(dir.path());
    // Its last write names the kept log.
    {
        QFile log(wal);
        QVERIFY(log.open(QIODevice::ReadWrite));
        // A fixed modification time makes the timestamp suffix of the kept name known in advance.
        QVERIFY(log.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
    }
    // The log's bytes before the start, to compare with the kept copy afterwards.
    const QByteArray log = contentOf(wal);
    const QString keptAs = wal + QStringLiteral(".kept-20260304-050607");
    const QString earlier = QStringLiteral("a log kept on an earlier day");
    // A file already at the kept name makes the start choose that name with -2 appended.
    if (earlierKept)
        writeFile(keptAs, earlier.toUtf8());
    const QString moved = QDir(backup.path()).filePath(QStringLiteral("Velmora.sqlite"));
    // Only the database file moves; its -wal and -shm stay in dir.
    QVERIFY(QFile::rename(file, moved));

    const QString kept = earlierKept ? keptAs + QStringLiteral("-2") : keptAs;
    {
        // The server lives only in this block, so its files are closed before they are checked and
        // moved.
        server::EmbeddedServer fresh(dir.path());
        QCOMPARE(integrityOf(fresh), QStringLiteral("ok"));
        // The new database must not hold the save, since the log was not applied to it.
        QVERIFY(!testsupport::holdsLoggedSave(fresh));
    }
    // The kept log must match the log left behind byte for byte, so the start neither applied nor
    // altered it.
    QCOMPARE(contentOf(kept), log);
    // The -shm index is kept under the same suffix, with -2 added when an earlier kept file
    // existed.
    QVERIFY(QFile::exists(file + QStringLiteral("-shm.kept-20260304-050607") + (earlierKept ? "-2" : "")));
    // The earlier kept file must keep its own content and not be overwritten.
    if (earlierKept)
        QCOMPARE(QString::fromUtf8(contentOf(keptAs)), earlier);

    // The clinic's database put back beside its log has its last save.
    QVERIFY(QFile::remove(file));
    // With the new file removed, the moved database returns and the kept log takes the -wal name
    // again, so the next start finds the two together.
    QVERIFY(QFile::rename(moved, file));
    QVERIFY(QFile::rename(kept, wal));
    server::EmbeddedServer restored(dir.path());
    QCOMPARE(integrityOf(restored), QStringLiteral("ok"));
    // The save now appears, which shows that the kept log still held it.
    QVERIFY(testsupport::holdsLoggedSave(restored));
}

VELMORA_TEST_MAIN(TestVanishedDatabase)
#include "tst_vanisheddatabase.moc"
