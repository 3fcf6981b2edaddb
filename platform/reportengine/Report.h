#pragma once

#include "reportengine/ReportDefinition.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QTextDocument;

namespace db { class Connection; class Recordset; }

namespace reportengine {

class LayoutTemplate;
class LayoutValues;

// Where a report table reads from and as whom.
struct LogOnInfo
{
    QString server;
    QString database;
    QString user;
    QString password;
};

// Answers the connection a logged-on table reads through; throws db::Error
// when the logon is refused. Given by whoever opens reports.
using ConnectionProvider = std::function<db::Connection &(const LogOnInfo &)>;

// A parameter field of a report; its current value is what the layout shows
// and what the tables are called with. A field without a value is empty.
class ParameterField
{
public:
    ParameterField(ParameterDefinition definition, QString fileName);

    QString name() const { return m_definition.name; }
    ParameterKind kind() const { return m_definition.kind; }
    // Throws reportengine::Error when the value does not suit the field's kind.
    void AddCurrentValue(const QString &value);
    bool hasCurrentValue() const { return m_value.has_value(); }
    QString currentValue() const { return m_value.value_or(QString()); }

private:
    ParameterDefinition m_definition;
    QString m_fileName;
    std::optional<QString> m_value;
};

// A table of a report: its location and its logon.
class DatabaseTable
{
public:
    DatabaseTable(TableDefinition definition, QString fileName, std::shared_ptr<const ConnectionProvider> provider);

    QString name() const { return m_definition.name; }
    QString location() const { return m_location; }
    // Throws reportengine::Error unless the location is Db.owner.name (owner may be empty).
    void setLocation(const QString &location);

    // Logs the table on; the password serves the logon and is not kept.
    // Throws reportengine::Error when the logon is refused.
    void LogOnServer(const QString &server, const QString &database, const QString &user, const QString &password);
    bool isLoggedOn() const { return m_loggedOn; }
    QString logOnDatabase() const { return m_logOn.database; }
    QString logOnUser() const { return m_logOn.user; }

    const TableDefinition &definition() const { return m_definition; }
    // The connection the table reads through; throws reportengine::Error when not logged on.
    db::Connection &connection() const;

private:
    TableDefinition m_definition;
    QString m_fileName;
    std::shared_ptr<const ConnectionProvider> m_provider;
    QString m_location;
    LogOnInfo m_logOn; // never holds the password
    bool m_loggedOn = false;
};

// An opened report file: parameter fields and tables to set, then filled from
// the tables into an HTML document that is previewed, printed or saved as PDF.
class Report
{
public:
    Report(ReportDefinition definition, std::shared_ptr<const ConnectionProvider> provider);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString fileName() const { return m_definition.fileName; }

    std::vector<DatabaseTable> &tables() { return m_tables; }
    std::vector<ParameterField> &parameterFields() { return m_parameters; }
    DatabaseTable *table(const QString &name);
    ParameterField *parameterField(const QString &name);

    // The summary text shown where the layout writes {{ReportTitle}}.
    void setReportTitle(const QString &title) { m_reportTitle = title; }
    QString reportTitle() const { return m_reportTitle; }

    // Reads every table and fills the layout; throws reportengine::Error.
    QString html();
    // The filled document, filled on first use; refresh() reads the tables again.
    QTextDocument &document();
    void refresh();
    bool isFilled() const { return m_document != nullptr; }

    struct Group
    {
        QString name;
        QString anchor;
    };
    // The groups of the last fill, in the order they appear.
    QList<Group> groups() const { return m_groups; }

    void print(QPrinter &printer);
    // Throws reportengine::Error when the file cannot be written.
    void exportPdf(const QString &path);

private:
    QString statementOf(const DatabaseTable &table);
    db::Recordset read(const DatabaseTable &table);
    void fillTable(LayoutValues &values, const DatabaseTable &table, QList<Group> &groups);

    ReportDefinition m_definition;
    std::unique_ptr<LayoutTemplate> m_layout;
    std::vector<DatabaseTable> m_tables;
    std::vector<ParameterField> m_parameters;
    QString m_reportTitle;
    QList<Group> m_groups;
    std::unique_ptr<QTextDocument> m_document;
};

} // namespace reportengine
