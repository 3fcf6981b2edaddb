// A save across the databases, killed at random: after every kill the file
// is whole, every save is whole or absent, and no number is issued twice.
//     crashsaves [kills] [seed]        (5 kills when not given; a seed replays the kill times)
// The program runs itself as the saving child: crashsaves --child <folder>.
#include "db/Connection.h"
#include "db/Error.h"
#include "server/EmbeddedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

// One save as the desk makes it, in one transaction: a hospital number, an
// OPD number and a reference number drawn in Patient_Data with the patient's
// master record, a request and its charge lines in QUINSET, a bill in billing.
void saveOnce(server::EmbeddedServer &s)
{
    db::Transaction t(s);
    const QString hospNum = s.executeWithOutput(QStringLiteral("Patient_Data..sp_adm_GetNewHospNum"), QStringLiteral("@HospNum"), 8);
    const QString opdNum = s.executeWithOutput(QStringLiteral("Patient_Data..sp_aopd_GetNewOPDID"), QStringLiteral("@IdNum"), 10);
    const QString ref = s.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
    s.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, LastIDNum)"
                             " VALUES ('%1', 'CRASH', '%2', '%3B')").arg(hospNum, ref, opdNum));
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

int child(const QString &folder)
{
    try {
        server::EmbeddedServer s(folder);
        std::printf("saving\n");
        std::fflush(stdout);
        for (;;)
            saveOnce(s);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 2;
    }
}

struct Findings
{
    int saves = 0;
    QStringList halfSaved; // the reference numbers of the saves found in part
    int damaged = 0;
    int numbersBehind = 0;
    int numbersTwice = 0;
};

Findings inspect(const QString &folder)
{
    Findings found;
    server::EmbeddedServer s(folder);
    if (s.query(QStringLiteral("PRAGMA integrity_check")).field(0).toString() != QLatin1String("ok"))
        ++found.damaged;
    found.saves = s.query(QStringLiteral("SELECT count(*) FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH'")).field(0).toInt();
    // A save is whole: its master record, request, three lines and bill, or none of them.
    db::Recordset half = s.query(QStringLiteral(
        "SELECT RefNum FROM (SELECT RefNum FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH'"
        " UNION SELECT RefNum FROM QUINSET..tbQuinsetCharges WHERE UserID = 'CRASH'"
        " UNION SELECT substr(IDNum, 2) FROM billing..tbPendingBill WHERE IDNum LIKE 'C%'"
        " UNION SELECT FirstName FROM Patient_Data..tbMaster WHERE LastName = 'CRASH') r"
        " WHERE (SELECT count(*) FROM QUINSET..tbQuinsetRequest q WHERE q.RefNum = r.RefNum) <> 1"
        "    OR (SELECT count(*) FROM QUINSET..tbQuinsetCharges c WHERE c.RefNum = r.RefNum) <> 3"
        "    OR (SELECT count(*) FROM billing..tbPendingBill b WHERE b.IDNum = 'C' || r.RefNum) <> 1"
        "    OR (SELECT count(*) FROM Patient_Data..tbMaster m WHERE m.LastName = 'CRASH' AND m.FirstName = r.RefNum) <> 1"));
    for (; !half.eof(); half.moveNext())
        found.halfSaved << half.field(0).toString();
    // Each counter is past every number of its kind used, so none is drawn again.
    found.numbersBehind = s.query(QStringLiteral(
        "SELECT (SELECT count(*) FROM QUINSET..tbQuinsetRequest WHERE UserID = 'CRASH' AND CAST(RefNum AS INTEGER) >"
        "  (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'RefNum'))"
        " + (SELECT count(*) FROM Patient_Data..tbMaster WHERE LastName = 'CRASH' AND CAST(HospNum AS INTEGER) >"
        "  (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'HospNum'))"
        " + (SELECT count(*) FROM Patient_Data..tbMaster WHERE LastName = 'CRASH' AND CAST(substr(LastIDNum, 1, 10) AS INTEGER) >"
        "  (SELECT LastNumber FROM Patient_Data..tbNumberCounter WHERE Name = 'OPDNum'))")).field(0).toInt();
    // The OPD number has no key of its own here: a number drawn twice shows as a repeat.
    found.numbersTwice = s.query(QStringLiteral(
        "SELECT count(*) - count(DISTINCT LastIDNum) FROM Patient_Data..tbMaster WHERE LastName = 'CRASH'")).field(0).toInt();
    return found;
}

int parent(const QString &program, int kills, quint32 seed)
{
    std::printf("seed %u (crashsaves %d %u replays the kill times)\n", seed, kills, seed);
    std::fflush(stdout);
    QTemporaryDir dir;
    { server::EmbeddedServer created(dir.path()); }
    QRandomGenerator random(seed);
    QSet<QString> halfSaved; // each lasting half-save once, whichever round found it
    int saves = 0, damaged = 0, numbersBehind = 0, numbersTwice = 0, childErrors = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess saver;
        saver.start(program, {QStringLiteral("--child"), dir.path()});
        saver.waitForStarted();
        // Killed while it starts now and then, mostly while it saves.
        if (random.bounded(5) != 0) {
            QElapsedTimer waited;
            waited.start();
            while (!saver.canReadLine() && saver.state() == QProcess::Running && waited.elapsed() < 30000)
                saver.waitForReadyRead(100);
        }
        QThread::msleep(random.bounded(300));
        if (saver.state() == QProcess::NotRunning || saver.waitForFinished(0)) {
            ++childErrors;
            std::fprintf(stderr, "the saving child stopped by itself (exit %d, %s): %s\n", saver.exitCode(),
                         saver.exitStatus() == QProcess::CrashExit ? "crashed" : "ended",
                         saver.readAllStandardError().constData());
        }
        saver.kill();
        saver.waitForFinished();
        const Findings found = inspect(dir.path());
        saves = found.saves;
        const qsizetype before = halfSaved.size();
        for (const QString &ref : found.halfSaved)
            halfSaved.insert(ref);
        damaged += found.damaged;
        numbersBehind += found.numbersBehind;
        numbersTwice = std::max(numbersTwice, found.numbersTwice);
        if (halfSaved.size() > before || found.damaged || found.numbersBehind || found.numbersTwice)
            std::printf("kill %d: %d new half-saved, %d damaged, %d numbers behind, %d numbers twice\n", kill,
                        int(halfSaved.size() - before), found.damaged, found.numbersBehind, found.numbersTwice);
    }
    std::printf("%d kills, %d saves: %d half-saved, %d damaged files, %d numbers behind their counter, %d numbers twice,"
                " %d child errors\n",
                kills, saves, int(halfSaved.size()), damaged, numbersBehind, numbersTwice, childErrors);
    const bool ok = halfSaved.isEmpty() && damaged == 0 && numbersBehind == 0 && numbersTwice == 0 && childErrors == 0
                    && saves > 0;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 3 && args.at(1) == QLatin1String("--child"))
            return child(args.at(2));
        const int kills = args.size() > 1 ? args.at(1).toInt() : 5;
        bool seedGiven = true;
        const quint32 seed = args.size() > 2 ? args.at(2).toUInt(&seedGiven) : QRandomGenerator::global()->generate();
        if (kills < 1 || !seedGiven || args.size() > 3) {
            std::fprintf(stderr, "usage: crashsaves [kills] [seed]\n");
            return 2;
        }
        return parent(app.applicationFilePath(), kills, seed);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}
