/*
 * Builds a test folder of per-database SQLite files in the former layout, then reads row counts
 * back from it or from the merged file. writeFormerFolder runs each database's schema and seed
 * scripts from Qt resources into its own file and records every script name in tbAppliedScript.
 * formerFolderCounts joins seven counts into one slash-separated text, so both sides of a move
 * compare as a single string. A test calls writeFormerFolder first, then reads the counts with
 * formerFiles true, and after the move reads them again with false.
 */
#include "support/FormerFolder.h"

#include "server/EmbeddedServer.h"
#include "server/EngineFunctions.h"
#include "server/SchemaRunner.h"
#include "server/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace testsupport {

void writeFormerFolder(const QString &folder)
{
    for (const QString &database : server::EmbeddedServer::databaseNames()) {
        sqlite::Database file(QDir(folder).filePath(database + QStringLiteral(".sqlite")));
        // The engine functions go on the raw handle so that scripts using them run here without
        // the server.
        server::registerEngineFunctions(file.handle());
        // tbAppliedScript exists before any script runs, so each script's name can be recorded as
        // soon as the script has run.
        file.exec(QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE tbAppliedScript (Name TEXT PRIMARY KEY);"));
        // Schema scripts come before seed scripts, so the tables exist before rows go into them.
        QStringList scripts = server::SchemaRunner::schemaFiles(database) + server::SchemaRunner::seedFiles(database);
        for (const QString &script : scripts) {
            QFile source(QStringLiteral(":/server/%1/%2").arg(database, script));
            // On a missing resource, QVERIFY fails the test and returns from the function at once,
            // so the remaining scripts and databases are never written.
            QVERIFY(source.open(QIODevice::ReadOnly));
            QString sql = QString::fromUtf8(source.readAll());
            // The posting of the latest sample visit came after the former version.
            if (script != QLatin1String("seed/420_todays_posting.sql"))
                file.exec(sql, script);
            // The name is recorded even for the skipped seed script, so that script counts as
            // applied although its rows are absent.
            file.exec(QStringLiteral("INSERT INTO tbAppliedScript VALUES ('%1')").arg(script));
        }
        // For QUINSET, the charge-width script is only marked as applied, and the charge line with
        // the highest ChargeID is removed.
        if (database == QLatin1String("QUINSET"))
            file.exec(QStringLiteral("INSERT INTO tbAppliedScript VALUES ('schema/400_charge_item_width.sql');"
                                     "DELETE FROM tbQuinsetCharges WHERE ChargeID = (SELECT max(ChargeID) FROM tbQuinsetCharges);"));
    }
}

QString formerFolderCounts(const QString &folder, bool formerFiles)
{
    // The result reads like "3/5/2/1/4/0/17": six row counts, then the RefNum counter. "db..table"
    // is the engine's naming.
    const QString counts = QStringLiteral(
        "SELECT (SELECT count(*) FROM Patient_Data..tbMaster) || '/' || (SELECT count(*) FROM Patient_Data..tbOutpatient)"
        " || '/' || (SELECT count(*) FROM BUILD_FILE..tbPackageDetail) || '/' || (SELECT count(*) FROM STATION..XrayExams)"
        " || '/' || (SELECT count(*) FROM QUINSET..tbQuinsetCharges) || '/' || (SELECT count(*) FROM billing..tbPendingBill)"
        " || '/' || (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'RefNum')");
    if (!formerFiles) {
        server::EmbeddedServer moved(folder);
        return moved.query(counts).field(0).toString();
    }
    // Each file is attached under its database name, so the same query reaches every file at once.
    sqlite::Database former(QStringLiteral(":memory:"));
    for (const QString &database : server::EmbeddedServer::databaseNames()) {
        // An ATTACH alias cannot be a bound parameter, so the name goes into the text and only the
        // path is bound.
        sqlite::Statement attach = former.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(database));
        attach.bind(1, QDir(folder).filePath(database + QStringLiteral(".sqlite")));
        attach.run();
    }
    // Replacing ".." turns Patient_Data..tbMaster into Patient_Data.tbMaster, SQLite's
    // schema-qualified form.
    return former.scalar(QString(counts).replace(QStringLiteral(".."), QStringLiteral("."))).toString();
}

} // namespace testsupport
