#include "support/Fixture.h"

#include <QFileInfo>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
