#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <typeinfo>

namespace testsupport {

namespace detail {
// Polls for a new visible modal window that accept() takes (and, with
// waitActive, that has become the active window), then runs act on it; gives
// up after timeoutMs, failing the running test with the message.
void watchModal(std::function<bool(QWidget *)> accept, std::function<void(QWidget *)> act, int timeoutMs,
                const QByteArray &missing, bool waitActive = true);
// An empty missing message makes the watch optional; timeoutMs < 0 waits until the test ends.
void failMissingControl(const QWidget *parent, const char *name, const char *type);
QByteArray typeName(const std::type_info &type);
} // namespace detail

// Runs action inside the modal window T once it is shown and active (a window
// whose show blocks the test). The test fails when no T appears within timeoutMs, or when
// the test ends first; a window left open by a failed check is closed so the
// test cannot hang.
template<class T>
void inModal(std::function<void(T &)> action, int timeoutMs = 5000)
{
    detail::watchModal([](QWidget *w) { return dynamic_cast<T *>(w) != nullptr; },
                       [action](QWidget *w) { action(*dynamic_cast<T *>(w)); }, timeoutMs,
                       QByteArray("inModal: no ") + detail::typeName(typeid(T)) + " window appeared");
}

// As inModal, for a window that may rightly never appear: nothing fails when
// it does not, and the watch ends with the test.
template<class T>
void inModalIfShown(std::function<void(T &)> action)
{
    detail::watchModal([](QWidget *w) { return dynamic_cast<T *>(w) != nullptr; },
                       [action](QWidget *w) { action(*dynamic_cast<T *>(w)); }, -1, QByteArray());
}

// The child control of parent named name. A missing one fails the test with
// its name and stands in as a blank control of its kind, so the rest of the
// test runs without crashing.
template<class T>
T *control(QWidget *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (found)
        return found;
    detail::failMissingControl(parent, name, detail::typeName(typeid(T)).constData());
    // Never freed: the test has already failed, and the stand-in must outlive
    // whatever the rest of the test does with it.
    return new T();
}

// The test screens: the main one (800 x 800), where every window opens, and
// a small one beside it (640 x 400), smaller than any window that scrolls
// its fields.
QScreen *smallScreen();

// Places a window that is not shown yet on the small screen; it opens there.
void openOnSmallScreen(QWidget &window);

// Where a control lies on the screens.
QRect onScreen(const QWidget *control);

// Puts the focus into a box as a click or Tab would; fails the test when it
// does not get there.
void focus(QWidget *box);

// Types text into a box as a clerk does: the focus first, then the keys.
void type(QLineEdit *box, const QString &text);

// Presses Enter in a control.
void enter(QWidget *control);

// Types text into a box and presses Enter there, as a search is run.
void typeAndEnter(QLineEdit *box, const QString &text);

// Presses Esc in a control, as a clerk does to take back what was just typed
// there; fails the test when that closes the control's window.
void escapeLeavesTheWindowOpen(QWidget *control);

// From the first call on, a modal window that stays open with no test code
// running in it and no watch waiting for it fails the running test and is
// closed, so the test ends instead of waiting for it. The fixture calls it.
void watchForStrayWindows();

// Ends every watch for a modal window; a required one still waiting fails the
// test (its window never appeared). The fixture calls it as the test ends.
void endModalWatches();

} // namespace testsupport
