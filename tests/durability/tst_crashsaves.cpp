// A save across the databases, killed at random: after every kill the file
// is whole, every save is whole or absent, and no number is issued twice.
//     tst_crashsaves [kills]        (5 when not given)
// The program runs itself as the saving child: tst_crashsaves --child <folder>.
#include "db/Connection.h"
#include "db/Error.h"
#include "server/EmbeddedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

// One save as the posting window makes it: a number drawn in Patient_Data,
// a request and its charge lines in QUINSET, a bill in billing.
void saveOnce(server::EmbeddedServer &s)
{
    // The transaction covers all three databases and commits last, so a kill at any point before
    // commit() must leave none of this save's rows.
    db::Transaction t(s);
    // The drawn number serves as RequestNum, ControlNum and RefNum, and with a C in front as the
    // bill's IDNum; inspect() matches the rows of one save by it.
    const QString ref = s.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
    s.execute(QStringLiteral("INSERT INTO QUINSET..tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, RefNum, UserID)"
                             " VALUES ('%1', '00000001', '0000000001B', '%1', '%1', 'CRASH')").arg(ref));
    for (int line = 1; line <= 3; ++line) {
        s.execute(QStringLiteral("INSERT INTO QUINSET..tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID,"
                                 " Description, Amount, UserID, RefNum) VALUES ('00000001', '0000000001B', '%1', 'LB',"
                                 " 'L00%2', 'LINE %2', %3, 'CRASH', '%1')").arg(ref).arg(line).arg(line * 100));
    }
    s.execute(QStringLiteral("INSERT INTO billing..tbPendingBill (IDNum, HospNum, HospitalBill) VALUES ('C%1', '00000001', 600)").arg(ref));
    t.commit();
}

// Opens the database, prints saving once, then saves until killed; only a db::Error ends it, with
// exit code 2.
int child(const QString &folder)
{
    try {
        server::EmbeddedServer s(folder);
        std::printf("saving\n");
        // Without the flush the line could sit in the pipe buffer, and the parent would kill the
        // child before seeing that saving had begun.
        std::fflush(stdout);
        for (;;)
            saveOnce(s);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 2;
    }
}

// Counts from one inspection: saves is the number of this test's requests in the folder, the other
// fields count rows or files that break a rule.
struct Findings
{
    int saves = 0;
    int halfSaved = 0;
    int damaged = 0;
    int numbersBehind = 0;
};

Findings inspect(const QString &folder)
{
    Findings found;
    server::EmbeddedServer s(folder);
    if (s.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString() != QLatin1String("ok"))
        ++found.damaged;
    found.saves = s.query(QStringLiteral("SELECT count(*) FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH'")).field(0).toInt();
    // A save is whole: its request, three lines and its bill, or none of them.
    found.halfSaved = s.query(QStringLiteral(
        "SELECT count(*) FROM (SELECT RefNum FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH'"
        " UNION SELECT RefNum FROM QUINSET..tbQuinsetCharges WHERE UserID = 'CRASH'"
        " UNION SELECT substr(IDNum, 2) FROM billing..tbPendingBill WHERE IDNum LIKE 'C%') r"
        " WHERE (SELECT count(*) FROM QUINSET..tbQuinsetRequest q WHERE q.RefNum = r.RefNum) <> 1"
        "    OR (SELECT count(*) FROM QUINSET..tbQuinsetCharges c WHERE c.RefNum = r.RefNum) <> 3"
        "    OR (SELECT count(*) FROM billing..tbPendingBill b WHERE b.IDNum = 'C' || r.RefNum) <> 1")).field(0).toInt();
    // The counter is past every number used, so none is drawn again.
    found.numbersBehind = s.query(QStringLiteral(
        "SELECT count(*) FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH' AND CAST(RefNum AS INTEGER) >"
        " (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'RefNum')")).field(0).toInt();
    return found;
}

// Creates the database once, then for each round starts a saving child, kills it after a random
// wait and inspects the folder; every round works on the same files, so saves from earlier rounds
// stay.
int parent(const QString &program, int kills)
{
    QTemporaryDir dir;
    { server::EmbeddedServer created(dir.path()); }
    auto *random = QRandomGenerator::global();
    Findings total;
    int childErrors = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess saver;
        saver.start(program, {QStringLiteral("--child"), dir.path()});
        saver.waitForStarted();
        // Killed while it starts now and then, mostly while it saves.
        if (random->bounded(5) != 0) {
            QElapsedTimer waited;
            waited.start();
            while (!saver.canReadLine() && saver.state() == QProcess::Running && waited.elapsed() < 30000)
                saver.waitForReadyRead(100);
        }
        QThread::msleep(random->bounded(300));
        // A child no longer running before the kill stopped on its own, which counts as an error
        // since it should stop only when killed.
        if (saver.state() == QProcess::NotRunning || saver.waitForFinished(0)) {
            ++childErrors;
            std::fprintf(stderr, "the saving child stopped by itself (exit %d, %s): %s\n", saver.exitCode(),
                         saver.exitStatus() == QProcess::CrashExit ? "crashed" : "ended",
                         saver.readAllStandardError().constData());
        }
        saver.kill();
        saver.waitForFinished();
        const Findings found = inspect(dir.path());
        // Assigned rather than added, since inspect() already counts every save made so far in the
        // shared folder.
        total.saves = found.saves;
        total.halfSaved += found.halfSaved;
        total.damaged += found.damaged;
        total.numbersBehind += found.numbersBehind;
        if (found.halfSaved || found.damaged || found.numbersBehind)
            std::printf("kill %d: %d half-saved, %d damaged, %d numbers behind\n", kill, found.halfSaved, found.damaged,
                        found.numbersBehind);
    }
    std::printf("%d kills, %d saves: %d half-saved, %d damaged files, %d numbers behind their counter, %d child errors\n",
                kills, total.saves, total.halfSaved, total.damaged, total.numbersBehind, childErrors);
    // saves must be above zero, so a run in which no save ever committed fails.
    const bool ok = total.halfSaved == 0 && total.damaged == 0 && total.numbersBehind == 0 && childErrors == 0
                    && total.saves > 0;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        // Exactly --child and a folder run the saving child; otherwise the one optional argument
        // is the number of kills, and 0 or below, or text that does not parse, is refused with
        // exit code 2.
        if (args.size() == 3 && args.at(1) == QLatin1String("--child"))
            return child(args.at(2));
        const int kills = args.size() > 1 ? args.at(1).toInt() : 5;
        if (kills < 1) {
            std::fprintf(stderr, "usage: tst_crashsaves [kills]\n");
            return 2;
        }
        return parent(app.applicationFilePath(), kills);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}
