#include "support/Fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QMap>

namespace testsupport {

namespace {

QMap<QString, TestFactory> &registeredTests()
{
    static QMap<QString, TestFactory> tests;
    return tests;
}

} // namespace

void failOnException(const char *what)
{
    const QByteArray message = QByteArray("Uncaught exception: ") + what;
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

bool registerTest(const char *file, TestFactory create)
{
    registeredTests().insert(QFileInfo(QString::fromUtf8(file)).baseName(), std::move(create));
    return true;
}

} // namespace testsupport

// The program's application object, so that an error nobody trapped is
// reported as in the program. The first argument, when it names a test file
// ("tst_forms"), runs that file's class alone; the rest go to Qt Test.
int main(int argc, char *argv[])
{
    // Two screens: the main one, where windows open, and a small one that
    // tests open a window on when it must be larger than its screen. The
    // small one lies to the right, away from the pointer at the origin.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/velmora-screens-XXXXXX.json"));
    if (!screens.open())
        qFatal("The test screens' settings cannot be written to %s", qPrintable(QDir::tempPath()));
    screens.write(R"({"screens": [
        {"name": "main", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 800, "y": 0, "width": 640, "height": 400, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    platform::Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QStringList arguments = QCoreApplication::arguments();
    QString only;
    if (arguments.size() > 1 && testsupport::registeredTests().contains(arguments.at(1)))
        only = arguments.takeAt(1);

    int failures = 0;
    for (auto it = testsupport::registeredTests().cbegin(); it != testsupport::registeredTests().cend(); ++it) {
        if (!only.isEmpty() && it.key() != only)
            continue;
        std::unique_ptr<QObject> test = it.value()();
        failures += QTest::qExec(test.get(), arguments);
    }
    return failures == 0 ? 0 : 1;
}
