#pragma once

#include <QString>
#include <QStringList>

// Report preparation and display, shared by every window that prints.
namespace ModFunc {

// Opens the report file at path into CurrentReport, points each of its tables
// at database (an empty database becomes "QuinSet", in the caller's variable
// too), logs the tables on as the logged-in user, gives the report the
// hospital's name and value k to parameter field k. A failure is shown and
// leaves CurrentReport empty.
void PrepareReport(QString &database, const QString &path, const QStringList &values);
void PrepareReport(const QString &database, const QString &path, const QStringList &values);

// Shows CurrentReport in a new viewer window and returns when it is closed;
// shows nothing when there is no prepared report.
void ShowReport(bool showGroupTree, const QString &caption, bool directPrint);

} // namespace ModFunc
