// Four workstations drawing numbers and saving at once on one database:
// no number is issued twice, and no writer waits long for the others.
//     tst_concurrentdraws [draws per workstation]     (200 when not given)
// The program runs itself as each workstation: tst_concurrentdraws --child <folder> <draws>.
#include "db/Connection.h"
#include "db/Error.h"
#include "server/EmbeddedServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int workstations = 4;
// A waiting writer is served within this time; checked only when asked
// (VELMORA_CHECK_WAIT=1), since a busy build machine stretches any wait.
constexpr qint64 longestWaitMs = 1000;

// Draws numbers, every other one inside a save with a charge line; prints
// each number and, last, the longest a draw or save took.
int child(const QString &folder, int draws)
{
    try {
        server::EmbeddedServer s(folder);
        qint64 longest = 0;
        QElapsedTimer timer;
        for (int i = 0; i < draws; ++i) {
            timer.start();
            QString number;
            if (i % 2 == 0) {
                number = s.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
            } else {
                db::Transaction t(s);
                number = s.open(QStringLiteral("Patient_Data..sp_Velmora_GetNewRefNum")).text(QStringLiteral("RefNum"));
                s.execute(QStringLiteral("INSERT INTO QUINSET..tbQuinsetCharges (HospNum, IDNum, Amount, RefNum, UserID)"
                                         " VALUES ('00000001', '0000000001B', 100, '%1', 'DRAWS')").arg(number));
                t.commit();
            }
            longest = std::max(longest, timer.elapsed());
            std::printf("%s\n", qPrintable(number));
        }
        std::printf("longest %lld\n", static_cast<long long>(longest));
        return 0;
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 2;
    }
}

int parent(const QString &program, int draws)
{
    QTemporaryDir dir;
    { server::EmbeddedServer created(dir.path()); }
    QList<QProcess *> children;
    for (int w = 0; w < workstations; ++w) {
        auto *p = new QProcess;
        p->start(program, {QStringLiteral("--child"), dir.path(), QString::number(draws)});
        children << p;
    }
    QStringList numbers;
    qint64 longest = 0;
    int failed = 0;
    for (QProcess *p : children) {
        p->waitForFinished(300000);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            ++failed;
            std::fprintf(stderr, "a workstation failed: %s\n", p->readAllStandardError().constData());
        }
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            if (line.startsWith("longest "))
                longest = std::max(longest, line.mid(8).toLongLong());
            else if (!line.isEmpty())
                numbers << QString::fromLatin1(line);
        }
        delete p;
    }
    const qsizetype distinct = QSet<QString>(numbers.cbegin(), numbers.cend()).size();
    const qsizetype duplicates = numbers.size() - distinct;
    std::printf("%d workstations, %d draws each: %lld numbers, %lld duplicates, worst wait %lld ms\n", workstations, draws,
                static_cast<long long>(numbers.size()), static_cast<long long>(duplicates), static_cast<long long>(longest));
    const bool ok = failed == 0 && duplicates == 0 && numbers.size() == workstations * draws
                    && (qEnvironmentVariableIntValue("VELMORA_CHECK_WAIT") == 0 || longest <= longestWaitMs);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args.at(1) == QLatin1String("--child"))
            return child(args.at(2), args.at(3).toInt());
        const int draws = args.size() > 1 ? args.at(1).toInt() : 200;
        if (draws < 1) {
            std::fprintf(stderr, "usage: tst_concurrentdraws [draws per workstation]\n");
            return 2;
        }
        return parent(app.applicationFilePath(), draws);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
}
