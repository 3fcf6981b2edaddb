/*
 * Builds and tears down the per-test environment: a server on a temporary folder, a recording
 * connection on top of it, the global current user bound to that connection, hospital details read
 * from the seed data, and a message box responder. The responder records each box in messages and
 * answers it from the queue filled by answer, falling back to the box's default. The destructor
 * stops modal watches, unloads forms, lets deferred deletions run, removes the responder and
 * resets the globals.
 */
#include "support/Fixture.h"

#include "globals/Globals.h"
#include "controls/Form.h"
#include "login/clsCurrentUser.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

Fixture::Fixture(const QString &employeeCode, const QString &employeeName)
{
    // The server is made first, since the recorder holds a shared pointer to it.
    m_server = std::make_shared<server::EmbeddedServer>(m_dir.path());
    m_recorder = std::make_shared<db::RecordingConnection>(m_server);

    // Nothing a test before this one left behind.
    Globals::reset();
    Globals::CurrentUser = new login::clsCurrentUser;
    Globals::CurrentUser->adopt(m_recorder, employeeCode, employeeName);

    const db::Recordset hospital = m_server->query(QStringLiteral("SELECT Company, Address1 FROM Patient_Data.tbHospitalInfo"));
    // When there is no hospital row, the name and address stay as reset left them.
    if (!hospital.eof()) {
        Globals::HospitalName = hospital.text(QStringLiteral("Company"));
        Globals::HospitalAddress = hospital.text(QStringLiteral("Address1"));
    }
    Globals::ServerDate = QDateTime::currentDateTime();

    watchForStrayWindows();
    // The responder captures this, so the destructor removes it before the fixture goes away.
    platform::setMessageBoxResponder([this](const platform::MessageBoxCall &call) {
        messages << call;
        // The program reports a box asked for inside an open save as an error; here it is a fault of the save.
        if (call.text.startsWith(QLatin1String(platform::messageInsideSave)))
            QTest::qFail(qPrintable(call.text), __FILE__, __LINE__);
        // Queued answers are used in the order they were given, one per box.
        return m_answers.isEmpty() ? platform::defaultAnswer(call) : m_answers.takeFirst();
    });
}

Fixture::~Fixture()
{
    endModalWatches();
    platform::Forms::unloadAll();
    // Forms deleted later by unloadAll are destroyed here, before the responder and the globals
    // they may use are cleared.
    settle();
    platform::setMessageBoxResponder({});
    Globals::reset();
}

QStringList Fixture::messageTexts() const
{
    QStringList texts;
    for (const auto &call : messages)
        texts << call.text;
    return texts;
}

void whenModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    // As soon as it shows, active or not: the tests written for it expect that.
    detail::watchModal([](QWidget *) { return true; }, std::move(action), timeoutMs, QByteArray(), false);
}

void settle()
{
    // Three rounds are run, since events handled in one round can post more deletions or events
    // for the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QList<QStringList> rowsOf(const db::Recordset &rs)
{
    QList<QStringList> rows;
    for (const QVector<QVariant> &row : rs.rows()) {
        QStringList cells;
        for (const QVariant &cell : row)
            cells << (cell.isNull() ? QStringLiteral("<null>") : cell.toString());
        rows << cells;
    }
    return rows;
}

QStringList columnOf(const db::Recordset &rs, int field)
{
    QStringList texts;
    for (const QStringList &row : rowsOf(rs))
        texts << row.value(field);
    return texts;
}

} // namespace testsupport
