#pragma once

#include "controls/Application.h"
#include "controls/MsgBox.h"
#include "db/RecordingConnection.h"
#include "server/EmbeddedServer.h"
#include "support/Windows.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace testsupport {

// A fresh embedded database with the seed data in a temporary folder, a
// logged-in user whose connection records every statement, and a responder
// that answers and records every message box. One per test case.
class Fixture
{
public:
    explicit Fixture(const QString &employeeCode = QStringLiteral("ADMIN"),
                     const QString &employeeName = QStringLiteral("SYSTEM ADMINISTRATOR"));
    ~Fixture();

    db::RecordingConnection &recorder() { return *m_recorder; }
    server::EmbeddedServer &server() { return *m_server; }
    QString folder() const { return m_dir.path(); }

    // The statement texts sent since the fixture started (or since clearStatements).
    QStringList statements() const { return m_recorder->statements(); }
    void clearStatements() { m_recorder->clear(); }

    // Answers for the next message boxes, in order; when none is queued a box
    // is answered with its default button.
    void answer(int result) { m_answers << result; }
    QList<platform::MessageBoxCall> messages;
    QStringList messageTexts() const;

    // Rows straight from the server, bypassing the recorder.
    db::Recordset query(const QString &sql, const QVariantList &values = {}) { return m_server->query(sql, values); }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<server::EmbeddedServer> m_server;
    std::shared_ptr<db::RecordingConnection> m_recorder;
    QList<int> m_answers;
};

// Runs action on the next modal window, whatever its kind, once it appears
// (within timeoutMs); nothing fails when none does. inModal<T> names the
// window it expects and fails the test without it.
void whenModal(std::function<void(QWidget *)> action, int timeoutMs = 5000);

// Lets deferred deletions and queued events run.
void settle();

// A record set's rows as texts, a null as "<null>": rows to compare whole.
QList<QStringList> rowsOf(const db::Recordset &rs);
// One column of a record set's rows, by position, as texts.
QStringList columnOf(const db::Recordset &rs, int field);

} // namespace testsupport

namespace testsupport {

// Test classes are grouped by area into one executable; each registers itself
// under its file's name, which selects it on the command line.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char *file, TestFactory create);

} // namespace testsupport

namespace testsupport {

void failOnException(const char *what);

// A test class whose functions fail one by one on an exception that escapes
// them (a read of the first row of an empty result): Qt Test would otherwise
// end the whole file there.
template<class T>
class Guarded : public T
{
public:
    // Qt Test calls a function through its class's static call when the
    // class has one; without it the call comes through qt_metacall below.
    const QMetaObject *metaObject() const override
    {
        static const QMetaObject withoutStaticCall = [] {
            QMetaObject meta = T::staticMetaObject;
            meta.d.static_metacall = nullptr;
            return meta;
        }();
        return &withoutStaticCall;
    }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        try {
            return T::qt_metacall(call, id, args);
        } catch (const std::exception &error) {
            failOnException(error.what());
        } catch (...) {
            failOnException("an exception of no known kind");
        }
        return -1; // handled: the next function runs
    }
};

} // namespace testsupport

// Registers a Qt Test class of this file with the area's executable.
#define VELMORA_TEST_MAIN(TestClass)                                                      \
    static const bool velmoraTestRegistered_##TestClass = testsupport::registerTest(       \
        __FILE__, [] { return std::unique_ptr<QObject>(new testsupport::Guarded<TestClass>); });
