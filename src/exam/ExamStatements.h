#pragma once

#include "db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of the examination sheets and their dialogs, kept apart from
// the windows that fill them.
namespace exam {

// A save of a sheet or a history: "QUINSET..<procedure> 'v1','v2',...", every
// value through the one quoting function; a value whose index (0-based) is in
// spacedBefore follows "', '" where the others follow "','".
QString saveStatement(const QString &procedure, const QStringList &values, const QList<int> &spacedBefore = {});

// Runs a write on the program's connection; a failure reaches the caller.
void execute(const QString &text);

// "QUINSET..spQns_ViewResult '<kind>','<key>'": the saved result of a kind.
QString viewResultStatement(const QString &kind, const QString &key);
db::Recordset viewResult(const QString &kind, const QString &key);

// "QUINSET..spQns_SearchMedicalHistory '<kind>','<hospital number>'": the
// patient's stored history of that kind, no row when there is none.
QString searchMedicalHistoryStatement(const QString &kind, const QString &hospNum);
db::Recordset searchMedicalHistory(const QString &kind, const QString &hospNum);

} // namespace exam
