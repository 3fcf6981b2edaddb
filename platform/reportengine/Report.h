#pragma once

#include "reportengine/ReportDefinition.h"

#include <QList>
#include <QVariant>
#include <QVector>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace db { class Connection; class Recordset; class RowReader; }

namespace reportengine {

class LayoutTemplate;
class LayoutValues;
class PageLayout;
class ReportMarkup;
struct PageFormat;

// Told of each page written (done of total); answering false stops the work.
using Progress = std::function<bool(int done, int total)>;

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
    // Reads the tables again and keeps the filled report.
    void refresh();
    bool isFilled() const { return m_markup != nullptr; }
    // Fills the report in pieces, so that its first page can show before its
    // last rows are read: starts reading the tables again, about rows of
    // each; true when that was all of them (the report is then filled), else
    // the first rows are filled (markupSoFar) and readMore reads on.
    bool startFill(int rows);
    // Reads about rows more; true once every row is read and the report filled.
    bool readMore(int rows);
    bool isReading() const { return !m_pending.empty(); }
    // The report filled from the rows read so far: while reading, the first
    // rows alone, their totals partial; once read, the whole.
    std::shared_ptr<const ReportMarkup> markupSoFar() const { return m_pending.empty() ? m_markup : m_partial; }
    // The filled report, filled on first use (or read to its end when
    // reading in pieces), as blocks for the page layout.
    std::shared_ptr<const ReportMarkup> markup();
    // The filled report as one rich-text document: the whole layout set by
    // the HTML renderer, as it reads without pages. Slow for long reports;
    // the preview, the printer and the PDF go through the page layout.
    QTextDocument &document();
    // The report's text, a line per paragraph and table cell.
    QString plainText();

    struct Group
    {
        QString name;
        QString anchor;
    };
    // The groups of the last fill, in the order they appear.
    QList<Group> groups() const { return m_groups; }

    // The paper of the preview and of the PDF.
    static PageFormat pageFormat();

    // Prints the pages the printer asks for; false when progress stopped it.
    bool print(QPrinter &printer, const Progress &progress = {});
    // Saves the report as PDF; a file already there is replaced only when the
    // new one is whole. False when progress stopped it (nothing is written).
    // Throws reportengine::Error when the file cannot be written.
    bool exportPdf(const QString &path, const Progress &progress = {});

private:
    QString statementOf(const DatabaseTable &table);
    db::Recordset read(const DatabaseTable &table);
    // Runs db work of a table, its failures told as the report's.
    template<class Work> auto reading(const DatabaseTable &table, Work work) -> decltype(work(table.connection()));
    void fillTable(LayoutValues &values, const DatabaseTable &table, const db::Recordset &rows, QList<Group> &groups);
    QString fill(const LayoutTemplate &layout);
    QString fill(const LayoutTemplate &layout, const std::vector<db::Recordset> &tables);
    // Fills from the rows read in pieces: the whole once all are read.
    bool fillFromPieces();
    // Throws Cancelled when progress says stop.
    bool paint(QPagedPaintDevice &device, PageLayout &layout, int from, int to, const Progress &progress);
    struct Cancelled {};

    ReportDefinition m_definition;
    std::unique_ptr<LayoutTemplate> m_layout;
    std::unique_ptr<LayoutTemplate> m_pagedLayout; // the same, its groups marked for the page layout
    std::vector<DatabaseTable> m_tables;
    std::vector<ParameterField> m_parameters;
    QString m_reportTitle;
    QList<Group> m_groups;
    QString m_filled;
    std::shared_ptr<const ReportMarkup> m_markup;
    std::unique_ptr<QTextDocument> m_document;
    // A table being read in pieces, and its rows so far.
    struct Pending
    {
        std::unique_ptr<db::RowReader> reader;
        QStringList names;
        QVector<QVector<QVariant>> rows;
    };
    std::vector<Pending> m_pending;
    std::shared_ptr<const ReportMarkup> m_partial;
};

} // namespace reportengine
