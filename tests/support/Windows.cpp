#include "support/Windows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <QPointer>
#include <QTimer>
#include <cxxabi.h>
#include <memory>

namespace testsupport {

namespace {

struct Watch : QObject
{
    std::function<bool(QWidget *)> accept;
    std::function<void(QWidget *)> act;
    int timeoutMs = 0;
    QByteArray missing;
    QPointer<QWidget> before;
    QByteArray test;
    QElapsedTimer clock;
    qint64 shownAt = -1;
    bool waitActive = true;
    QTimer timer;
};

QList<Watch *> &watches()
{
    static QList<Watch *> list;
    return list;
}

// The windows a watch's action is running in (their tests' code goes on there).
QList<QPointer<QWidget>> &windowsInAction()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

QByteArray currentTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

void fail(const QByteArray &message)
{
    if (!message.isEmpty() && QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void finish(Watch *watch)
{
    watches().removeOne(watch);
    watch->timer.stop();
    // Deleted once control is back in this event loop: the action may run
    // windows of its own (nested loops) from inside the watch's timer call.
    watch->deleteLater();
}

void tick(Watch *watch)
{
    // A watch never outlives its test: a later test's windows are not its own.
    if (currentTest() != watch->test) {
        finish(watch);
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    const bool candidate = modal && modal != watch->before && modal->isVisible() && watch->accept(modal);
    if (!candidate)
        watch->shownAt = -1;
    else if (watch->shownAt < 0)
        watch->shownAt = watch->clock.elapsed();
    // Keys go to the active window: wait for the activation (given a moment,
    // for a platform that never activates).
    const bool ready = candidate
        && (!watch->waitActive || modal->isActiveWindow() || watch->clock.elapsed() - watch->shownAt > 1000);
    if (ready) {
        finish(watch);
        QPointer<QWidget> shown = modal;
        windowsInAction() << shown;
        watch->act(modal);
        windowsInAction().removeOne(shown);
        // A check that failed inside left the window open; close it so the test goes on.
        if (QTest::currentTestFailed() && shown && shown->isVisible())
            shown->hide();
        return;
    }
    if (watch->timeoutMs >= 0 && watch->clock.elapsed() > watch->timeoutMs) {
        finish(watch);
        QByteArray message = watch->missing;
        if (!message.isEmpty() && modal && modal != watch->before) {
            message += QByteArray(" (") + modal->metaObject()->className() + " '" + modal->windowTitle().toUtf8()
                + "' was showing)";
            modal->hide();
        }
        fail(message);
    }
}

// How long a modal window may stay up with no test code in it and no watch
// for it before the test fails: the test would wait for it until killed.
constexpr qint64 strayWindowMs = 5000;

void checkForStrayWindow()
{
    static QPointer<QWidget> stray;
    static QElapsedTimer since;
    QWidget *modal = QApplication::activeModalWidget();
    const QByteArray test = currentTest();
    const auto awaited = [&] {
        return std::any_of(watches().cbegin(), watches().cend(),
                           [&](Watch *watch) { return watch->test == test && watch->accept(modal); });
    };
    if (!modal || !modal->isVisible() || !QTest::currentTestFunction() || windowsInAction().contains(modal) || awaited()) {
        stray = nullptr;
        return;
    }
    if (modal != stray) {
        stray = modal;
        since.start();
        return;
    }
    if (since.elapsed() < strayWindowMs)
        return;
    stray = nullptr;
    fail(QByteArray("a window no test code waits for stayed open: ") + modal->metaObject()->className() + " '"
         + modal->windowTitle().toUtf8() + "'");
    modal->hide();
}

} // namespace

void watchForStrayWindows()
{
    static QTimer *timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] { checkForStrayWindow(); });
    timer->start(100);
}

namespace detail {

void watchModal(std::function<bool(QWidget *)> accept, std::function<void(QWidget *)> act, int timeoutMs,
                const QByteArray &missing, bool waitActive)
{
    auto *watch = new Watch;
    watch->waitActive = waitActive;
    watch->accept = std::move(accept);
    watch->act = std::move(act);
    watch->timeoutMs = timeoutMs;
    watch->missing = missing;
    watch->before = QApplication::activeModalWidget();
    watch->test = currentTest();
    watch->clock.start();
    QObject::connect(&watch->timer, &QTimer::timeout, watch, [watch] { tick(watch); });
    watches() << watch;
    watch->timer.start(10);
}

void failMissingControl(const QWidget *parent, const char *name, const char *type)
{
    const QByteArray where = parent ? parent->objectName().toUtf8() : QByteArray("(no window)");
    const QByteArray message = QByteArray("no control ") + name + " (" + type + ") in " + where;
    if (QTest::currentTestFunction())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    else
        qWarning("%s", message.constData());
}

QByteArray typeName(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? QByteArray(demangled.get()) : QByteArray(type.name());
}

} // namespace detail

void endModalWatches()
{
    const QList<Watch *> open = watches();
    for (Watch *watch : open) {
        finish(watch);
        if (!watch->missing.isEmpty())
            fail(watch->missing);
    }
}

QScreen *smallScreen()
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("small"))
            return screen;
    qFatal("The small test screen is missing: the tests run on the offscreen screens that TestMain sets up.");
}

void openOnSmallScreen(QWidget &window)
{
    QScreen *screen = smallScreen();
    window.setScreen(screen);
    // A window that was moved keeps its place: a dialog would otherwise be
    // centred on the screen under the pointer, the main one.
    window.move(screen->availableGeometry().topLeft());
}

QRect onScreen(const QWidget *control)
{
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
}

void focus(QWidget *box)
{
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
}

void type(QLineEdit *box, const QString &text)
{
    focus(box);
    QTest::keyClicks(box, text);
}

void enter(QWidget *control)
{
    QTest::keyClick(control, Qt::Key_Return);
}

void typeAndEnter(QLineEdit *box, const QString &text)
{
    type(box, text);
    enter(box);
}

void escapeLeavesTheWindowOpen(QWidget *control)
{
    QPointer<QWidget> window = control->window();
    const QByteArray name = window->objectName().toUtf8();
    QVERIFY2(window->isVisible(), "the window " + name + " is not open");
    QTest::keyClick(control, Qt::Key_Escape);
    QVERIFY2(window && window->isVisible(), "Esc in " + control->objectName().toUtf8() + " closed " + name);
}

} // namespace testsupport
