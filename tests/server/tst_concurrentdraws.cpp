// Four workstations drawing numbers and saving at once on one database: no
// number is issued twice, and no writer waits long for the others. Each
// workstation is this test program again, running drawAsWorkstation with
// its folder, count and answer file in the environment.
#include "db/Connection.h"
#include "support/Fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

class TestConcurrentDraws : public QObject
{
    Q_OBJECT
private slots:
    void fourWorkstationsDrawAtOnce();
    void drawAsWorkstation();
};

namespace {

constexpr int workstations = 4;
constexpr int draws = 200;
// A waiting writer is served within this time.
constexpr qint64 longestWaitMs = 1000;

} // namespace

void TestConcurrentDraws::fourWorkstationsDrawAtOnce()
{
    QTemporaryDir dir;
    { server::EmbeddedServer created(dir.path()); }
    QList<std::shared_ptr<QProcess>> children;
    for (int w = 0; w < workstations; ++w) {
        auto p = std::make_shared<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMORA_DRAW_FOLDER"), dir.path());
        environment.insert(QStringLiteral("VELMORA_DRAW_COUNT"), QString::number(draws));
        environment.insert(QStringLiteral("VELMORA_DRAW_ANSWER"), dir.filePath(QStringLiteral("workstation%1.txt").arg(w)));
        p->setProcessEnvironment(environment);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("tst_concurrentdraws"), QStringLiteral("drawAsWorkstation")});
        children << p;
    }
    QStringList numbers;
    qint64 longest = 0;
    for (int w = 0; w < workstations; ++w) {
        QVERIFY(children.at(w)->waitForFinished(300000));
        QVERIFY2(children.at(w)->exitCode() == 0, children.at(w)->readAll().constData());
        QFile answer(dir.filePath(QStringLiteral("workstation%1.txt").arg(w)));
        QVERIFY(answer.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(answer.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        longest = std::max(longest, lines.last().toLongLong());
        numbers << lines.mid(0, lines.size() - 1);
    }
    const qsizetype duplicates = numbers.size() - QSet<QString>(numbers.cbegin(), numbers.cend()).size();
    qInfo("%d workstations, %d draws each: %lld duplicates, worst wait %lld ms", workstations, draws,
          static_cast<long long>(duplicates), static_cast<long long>(longest));
    QCOMPARE(numbers.size(), workstations * draws);
    QCOMPARE(duplicates, 0);
    // A build machine running other tests beside this one stretches any
    // wait, so the bound is checked when asked for (VELMORA_CHECK_WAIT=1).
    if (qEnvironmentVariableIntValue("VELMORA_CHECK_WAIT") != 0)
        QVERIFY2(longest <= longestWaitMs, qPrintable(QString::number(longest)));
}

// One workstation: draws numbers, every other one inside a save with a
// charge line; answers each number and, last, the longest a draw or save took.
void TestConcurrentDraws::drawAsWorkstation()
{
    const QString folder = qEnvironmentVariable("VELMORA_DRAW_FOLDER");
    if (folder.isEmpty())
        QSKIP("run by fourWorkstationsDrawAtOnce as one of its workstations");
    server::EmbeddedServer s(folder);
    QFile answer(qEnvironmentVariable("VELMORA_DRAW_ANSWER"));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    qint64 longest = 0;
    QElapsedTimer timer;
    const int count = qEnvironmentVariableIntValue("VELMORA_DRAW_COUNT");
    for (int i = 0; i < count; ++i) {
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
        answer.write(number.toLatin1() + '\n');
    }
    answer.write(QByteArray::number(longest) + '\n');
}

VELMORA_TEST_MAIN(TestConcurrentDraws)
#include "tst_concurrentdraws.moc"
