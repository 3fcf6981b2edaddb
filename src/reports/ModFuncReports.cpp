/*
 * Prepares a report-engine report into the shared Globals::CurrentReport and shows it in a viewer
 * window, so callers must run PrepareReport before ShowReport. PrepareReport opens the file
 * through an Application whose table reads go through reportConnection, points every table at the
 * chosen database, logs the tables on as the current user and hands the caller's values to the
 * parameter fields in order. Any engine or database error is reported by showFailure and leaves
 * CurrentReport empty, which ShowReport takes to mean there is nothing to show.
 */
#include "reports/ModFuncReports.h"

#include "globals/Globals.h"
#include "controls/MsgBox.h"
#include "db/Error.h"
#include "login/clsCurrentUser.h"
#include "reportengine/Application.h"
#include "reportengine/ReportError.h"
#include "reports/frmReportView.h"

#include <QApplication>
#include <QPointer>

namespace ModFunc {

namespace {

// Report tables read through the program's own connection, which the login
// component opened with the user's credentials.
db::Connection &reportConnection(const reportengine::LogOnInfo &)
{
    // The thrown db::Error reaches PrepareReport's catch, so a report opened without a login ends
    // as a failure message, not a crash.
    if (!Globals::CurrentUser || !Globals::CurrentUser->Connected())
        throw db::Error(QStringLiteral("no user is logged in."));
    return Globals::connection();
}

void showFailure(const QString &description)
{
    // Callers hold the hourglass while preparing; the message wants the arrow.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // The override cursor is a stack: pushing the arrow and then restoring pops only that arrow,
    // so the caller's hourglass comes back after the message.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    platform::MsgBox(description, platform::vbCritical);
    if (busy)
        QApplication::restoreOverrideCursor();
}

} // namespace

void PrepareReport(QString &database, const QString &path, const QStringList &values)
{
    if (database.isEmpty())
        database = QStringLiteral("QuinSet");
    // n is the last index of values, so an empty list gives -1 and no parameter field gets a
    // value.
    const qsizetype n = values.size() - 1;

    // Cleared before the try so a failure partway through never leaves an earlier report behind
    // for ShowReport.
    Globals::CurrentReport.reset();
    try {
        reportengine::Application application(reportConnection);
        auto report = application.OpenReport(path, 1);
        // Stored before the tables are set up, so every catch below must reset it again.
        Globals::CurrentReport = report;
        report->setReportTitle(Globals::HospitalName);

        const QString server = Globals::CurrentUser ? Globals::CurrentUser->ServerName() : QString();
        const QString user = Globals::CurrentUser ? Globals::CurrentUser->UserID() : QString();
        for (reportengine::DatabaseTable &table : report->tables()) {
            const QString location = table.location();
            const qsizetype dot = location.indexOf(QLatin1Char('.'));
            if (dot < 0) {
                throw reportengine::Error(QStringLiteral("The table %1 of the report \"%2\" has no database in its location \"%3\".")
                                              .arg(table.name(), report->fileName(), location));
            }
            // Everything from the first dot onward is kept; for example "Old.Owner.Visits" with
            // database "Patient_Data" becomes "Patient_Data.Owner.Visits".
            table.setLocation(database + location.mid(dot));
            table.LogOnServer(server, database, user,
                              Globals::CurrentUser ? Globals::CurrentUser->ServerPassword() : QString());
        }

        // Values and fields pair by index up to the shorter list: with 3 values and 5 fields,
        // fields 0 to 2 get a value and 3 and 4 get none; extra values are dropped.
        if (n >= 0) {
            auto &fields = report->parameterFields();
            for (qsizetype k = 0; k < qsizetype(fields.size()); ++k) {
                if (k > n)
                    break;
                fields[size_t(k)].AddCurrentValue(values.at(k));
            }
        }
    } catch (const reportengine::Error &e) {
        Globals::CurrentReport.reset();
        showFailure(e.description());
    } catch (const db::Error &e) {
        Globals::CurrentReport.reset();
        showFailure(e.description());
    }
}

void PrepareReport(const QString &database, const QString &path, const QStringList &values)
{
    // The copy lets a const caller use the version that may replace an empty name, without the
    // change reaching the caller.
    QString name = database;
    PrepareReport(name, path, values);
}

void ShowReport(bool showGroupTree, const QString &caption, bool directPrint)
{
    // A failed preparation has told the user already.
    if (!Globals::CurrentReport)
        return;
    // The QPointer becomes null if the window is destroyed during load or its modal run, so the
    // checks and the final delete never touch a destroyed window.
    QPointer<frmReportView> view = new frmReportView;
    view->setShowGroupTree(showGroupTree);
    view->setDirectPrint(directPrint);
    view->setWindowTitle(caption);
    view->load();
    if (view && view->isShowingReport())
        view->showModal();
    else
        Globals::CurrentReport.reset();
    delete view.data();
}

} // namespace ModFunc
