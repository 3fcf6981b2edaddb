#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace reportengine {

// What a value given to a parameter field must look like.
enum class ParameterKind { Text, Date, Number };

struct ParameterDefinition
{
    QString name;
    ParameterKind kind = ParameterKind::Text;
};

// One source of rows: a procedure called with some of the parameter fields,
// or a table read whole.
struct TableDefinition
{
    QString name;            // the layout's section name
    QString location;        // Db.owner.name as stored in the file
    bool procedure = true;
    QStringList arguments;   // parameter fields passed, in order
    QString groupBy;         // rows with the same value of this column form a group
    QStringList sums;        // columns totalled per group and for the report
    QStringList amounts;     // columns shown as money: 1,234.50
    QStringList dates;       // columns shown as a date without the time: 01/05/2031
    QStringList times;       // columns shown as the time alone: 08:30 AM
};

// A report file as written:
//
//   ; a comment
//   [Parameters]
//   HospitalName
//   BeginDate = date            (text, date as mm/dd/yyyy, or number)
//
//   [Table Visits]
//   Location = QUINSET.dbo.spQns_ReportX
//   Kind = Procedure            (or Table)
//   Arguments = BeginDate, EndDate
//   GroupBy = Company
//   Sum = Amount
//   Amounts = Amount
//   Dates = AdmDate
//   Times = TransDate
//
//   [Layout]
//   HTML to the end of the file, filled as a template.
struct ReportDefinition
{
    QString fileName;
    QList<ParameterDefinition> parameters;
    QList<TableDefinition> tables;
    QString layout;
    // The clinic's shared stylesheet (Report.css beside the report files),
    // applied before the layout's own style, which may still override it.
    QString styleSheet;

    // Throws reportengine::Error naming the file and the line at fault.
    static ReportDefinition parse(const QString &text, const QString &fileName);
};

// Whether a text can name a parameter, table or column in a layout.
bool isLayoutName(const QString &name);

} // namespace reportengine
