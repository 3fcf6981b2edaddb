/*
 * Turns a report definition into filled HTML and page markup. Each DatabaseTable yields a
 * statement built from its checked location and the parameter values; the statement is read
 * through the table's connection, and fillTable turns the rows into LayoutValues sections that a
 * LayoutTemplate expands. Two templates are kept: the plain layout for html(), and one with group
 * markers for paging. Tables are read either at once through refresh, or in pieces through
 * startFill and readMore, which publish a partial markup for the first rows and the full one once
 * every reader ends. markup() finishes any pending read before document, print and exportPdf lay
 * out and paint the result.
 */
#include "reportengine/Report.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Quote.h"
#include "reportengine/LayoutTemplate.h"
#include "reportengine/PageLayout.h"
#include "reportengine/ReportError.h"
#include "reportengine/ReportMarkup.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <limits>

namespace reportengine {

namespace {

bool isDateText(const QString &text)
{
    // Accepts month and day with or without leading zeros and a four-digit year, after trimming.
    for (const char *format : {"MM/dd/yyyy", "M/d/yyyy"}) {
        if (QDate::fromString(text.trimmed(), QLatin1String(format)).isValid())
            return true;
    }
    return false;
}

QString money(double value)
{
    // Always US grouping with two decimals, whatever the system locale: 1234.5 becomes 1,234.50.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
}

QString plainNumber(double value)
{
    // Whole values print without decimals: 3.0 gives 3, 2.456 gives 2.46.
    if (value == double(qint64(value)))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 2);
}

// How a column is shown: as stored, as money, as a date without its time, or
// as the time alone.
enum class CellFormat { Plain, Amount, Date, Time };

QString cellText(const QVariant &value, CellFormat format)
{
    // Null and invalid values both show as empty cells.
    if (value.isNull() || !value.isValid())
        return {};
    if (format == CellFormat::Amount) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // An amount that will not convert to a number falls through to the formatting by type
        // below.
        if (ok)
            return money(number);
    }
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        // Date and time apart: formatting the whole asks the time zone on every cell.
        const QDateTime when = value.toDateTime();
        const QDate date = when.date();
        const QTime time = when.time();
        if (format == CellFormat::Time)
            return time.toString(QStringLiteral("hh:mm AP"));
        // A midnight time is taken as no time at all, so a date stored as a date-time shows only
        // its date.
        return time == QTime(0, 0) || format == CellFormat::Date
                   ? date.toString(QStringLiteral("MM/dd/yyyy"))
                   : date.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm AP"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::Double:
        return plainNumber(value.toDouble());
    default:
        return value.toString();
    }
}

bool contains(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Marks where each group of a grouped table begins and where its rows end,
// so that a page never ends on a group's heading nor starts on its footing.
QString markGroups(QString layout, const QList<TableDefinition> &tables)
{
    for (const TableDefinition &table : tables) {
        if (table.groupBy.isEmpty())
            continue;
        // Each marker is put right after its tag, at every place the tag occurs: for a table
        // Orders, after {{#Orders_Group}} and after {{/Orders}}.
        const QString group = QStringLiteral("{{#%1_Group}}").arg(table.name);
        layout.replace(group, group + ReportMarkup::groupStartMarker());
        const QString rowsEnd = QStringLiteral("{{/%1}}").arg(table.name);
        layout.replace(rowsEnd, rowsEnd + ReportMarkup::groupEndMarker());
    }
    return layout;
}

} // namespace

// --- ParameterField

ParameterField::ParameterField(ParameterDefinition definition, QString fileName)
    : m_definition(std::move(definition)), m_fileName(std::move(fileName))
{
}

void ParameterField::AddCurrentValue(const QString &value)
{
    // Date parameters must parse as a date, number parameters must convert to a double after
    // trimming, and other kinds take any text.
    const bool fits = m_definition.kind == ParameterKind::Date     ? isDateText(value)
                      : m_definition.kind == ParameterKind::Number ? [&] { bool ok = false; value.trimmed().toDouble(&ok); return ok; }()
                                                                   : true;
    // A rejected value throws before assignment, so the earlier value stays.
    if (!fits) {
        throw Error(QStringLiteral("The value \"%1\" does not suit the parameter field %2 of the report \"%3\": a %4 is expected.")
                        .arg(value, m_definition.name, m_fileName,
                             m_definition.kind == ParameterKind::Date ? QStringLiteral("date (mm/dd/yyyy)")
                                                                      : QStringLiteral("number")));
    }
    m_value = value;
}

// --- DatabaseTable

DatabaseTable::DatabaseTable(TableDefinition definition, QString fileName, std::shared_ptr<const ConnectionProvider> provider)
    : m_definition(std::move(definition)), m_fileName(std::move(fileName)), m_provider(std::move(provider))
{
    setLocation(m_definition.location);
}

void DatabaseTable::setLocation(const QString &location)
{
    // The location goes into a statement text as a name, so it must be one:
    // name, Db.name, Db.owner.name or Db..name.
    const QStringList parts = location.split(QLatin1Char('.'));
    // A two-part location has no middle to check; with three parts the middle may be empty, as in
    // Db..name; four or more parts fail.
    bool valid = parts.size() <= 3 && isLayoutName(parts.constFirst()) && isLayoutName(parts.constLast());
    if (valid && parts.size() == 3)
        valid = parts.at(1).isEmpty() || isLayoutName(parts.at(1));
    if (!valid) {
        throw Error(QStringLiteral("The table %1 of the report \"%2\" cannot be located at \"%3\": "
                                   "a location is a database, an owner and a name, such as QUINSET.dbo.spQns_Report.")
                        .arg(m_definition.name, m_fileName, location));
    }
    m_location = location;
}

void DatabaseTable::LogOnServer(const QString &server, const QString &database, const QString &user, const QString &password)
{
    // Cleared first, so a failed logon leaves the table unusable rather than still on its previous
    // server.
    m_loggedOn = false;
    LogOnInfo info{server, database, user, password};
    try {
        if (!m_provider || !*m_provider)
            throw db::Error(QStringLiteral("no database server is available"));
        (*m_provider)(info);
    } catch (const db::Error &e) {
        throw Error(QStringLiteral("The table %1 of the report \"%2\" could not log on to the database %3: %4")
                        .arg(m_definition.name, m_fileName, database, e.description()));
    }
    // The stored logon keeps no password; connection() passes this copy to the provider on every
    // call.
    info.password.clear();
    m_logOn = info;
    m_loggedOn = true;
}

db::Connection &DatabaseTable::connection() const
{
    // Throws unless LogOnServer last succeeded; provider failures are rewrapped with the table's
    // and database's names.
    if (!m_loggedOn) {
        throw Error(QStringLiteral("The table %1 of the report \"%2\" is not logged on to a database.")
                        .arg(m_definition.name, m_fileName));
    }
    try {
        return (*m_provider)(m_logOn);
    } catch (const db::Error &e) {
        throw Error(QStringLiteral("The table %1 of the report \"%2\" could not reach the database %3: %4")
                        .arg(m_definition.name, m_fileName, m_logOn.database, e.description()));
    }
}

// --- Report

Report::Report(ReportDefinition definition, std::shared_ptr<const ConnectionProvider> provider)
    : m_definition(std::move(definition))
{
    m_layout = std::make_unique<LayoutTemplate>(m_definition.layout, m_definition.fileName);
    m_pagedLayout = std::make_unique<LayoutTemplate>(markGroups(m_definition.layout, m_definition.tables), m_definition.fileName);
    for (const auto &p : std::as_const(m_definition.parameters))
        m_parameters.emplace_back(p, m_definition.fileName);
    for (const auto &t : std::as_const(m_definition.tables))
        m_tables.emplace_back(t, m_definition.fileName, provider);
}

Report::~Report() = default;

DatabaseTable *Report::table(const QString &name)
{
    for (auto &t : m_tables) {
        // The first case-insensitive match wins; nullptr when there is none.
        if (t.name().compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

ParameterField *Report::parameterField(const QString &name)
{
    for (auto &p : m_parameters) {
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

QString Report::statementOf(const DatabaseTable &table)
{
    const TableDefinition &def = table.definition();
    if (!def.procedure)
        return QStringLiteral("Select * From ") + table.location();
    QStringList arguments;
    // Arguments follow the definition's order, each the current value of its parameter field
    // quoted by db::quoted; they are joined with commas after one space, and a procedure with none
    // is called by its location alone.
    for (const QString &name : def.arguments)
        arguments << db::quoted(parameterField(name)->currentValue());
    return table.location() + (arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments.join(QStringLiteral(", ")));
}

template<class Work>
auto Report::reading(const DatabaseTable &table, Work work) -> decltype(work(table.connection()))
{
    // Only db::Error thrown by the work is rewrapped here with the table's location; connection()
    // reports its own failures.
    db::Connection &connection = table.connection();
    try {
        return work(connection);
    } catch (const db::Error &e) {
        throw Error(QStringLiteral("The report \"%1\" could not read its table %2 (%3): %4")
                        .arg(fileName(), table.name(), table.location(), e.description()));
    }
}

db::Recordset Report::read(const DatabaseTable &table)
{
    const QString statement = statementOf(table);
    return reading(table, [&](db::Connection &connection) { return connection.open(statement); });
}

void Report::fillTable(LayoutValues &values, const DatabaseTable &table, const db::Recordset &rows, QList<Group> &groups)
{
    const TableDefinition &def = table.definition();

    auto columnOf = [&](const QString &column) {
        const int index = rows.fieldIndex(column);
        if (index < 0)
            throw Error(QStringLiteral("The table %1 of the report \"%2\" has no column %3.").arg(def.name, fileName(), column));
        return index;
    };
    // Every column the definition names (the group, sums, amounts, dates and times) is looked up
    // first, so a missing one fails before any row is filled.
    const int groupColumn = def.groupBy.isEmpty() ? -1 : columnOf(def.groupBy);
    QList<int> sumColumns;
    for (const QString &column : def.sums)
        sumColumns << columnOf(column);
    for (const QString &column : def.amounts + def.dates + def.times)
        columnOf(column);

    auto formatOf = [&](const QString &column) {
        return contains(def.amounts, column) ? CellFormat::Amount
               : contains(def.dates, column) ? CellFormat::Date
               : contains(def.times, column) ? CellFormat::Time
                                             : CellFormat::Plain;
    };
    auto totalText = [&](int column, double total) {
        // Totals follow their column's format: money for amount columns, plainNumber otherwise.
        return contains(def.amounts, rows.fieldName(column)) ? money(total) : plainNumber(total);
    };
    // What each column is named and shown as, worked out once rather than on every row.
    struct Column
    {
        int index;
        std::string name;
        CellFormat format;
    };
    std::vector<Column> columns;
    for (int c = 0; c < rows.fieldCount(); ++c) {
        const QString column = rows.fieldName(c);
        // Columns whose names fail isLayoutName are skipped and never set.
        if (isLayoutName(column))
            columns.push_back({c, column.toStdString(), formatOf(column)});
    }
    const std::string rowNumber("RowNumber");
    auto setRow = [&](LayoutValues &target, const QVector<QVariant> &row, int number) {
        // RowNumber counts over the whole table and does not restart in each group: rows 1..3
        // split 2 and 1 are numbered 1, 2 and 3.
        target.set(rowNumber, QString::number(number));
        for (const Column &column : columns)
            target.set(column.name, cellText(row.value(column.index), column.format));
    };

    const auto &data = rows.rows();
    // The count is set even when there are no rows; the _None section is shown only then.
    values.set(def.name + QStringLiteral("_Count"), QString::number(data.size()));
    if (data.isEmpty())
        values.showSection(def.name + QStringLiteral("_None"));

    // Rows with the same value in the group column, one after another, form a group.
    QVector<double> totals(sumColumns.size(), 0.0);
    LayoutValues *group = nullptr;
    QString groupKey;
    int groupCount = 0;
    QVector<double> groupTotals;
    auto closeGroup = [&] {
        if (!group)
            return;
        group->set(QStringLiteral("GroupCount"), QString::number(groupCount));
        for (int s = 0; s < sumColumns.size(); ++s)
            group->set(rows.fieldName(sumColumns.at(s)) + QStringLiteral("_GroupTotal"), totalText(sumColumns.at(s), groupTotals.at(s)));
    };
    for (int r = 0; r < data.size(); ++r) {
        const QVector<QVariant> &row = data.at(r);
        for (int s = 0; s < sumColumns.size(); ++s)
            totals[s] += row.value(sumColumns.at(s)).toDouble();
        // Ungrouped tables add one section per row straight to the values, with no group sections.
        if (groupColumn < 0) {
            setRow(values.addSection(def.name), row, r + 1);
            continue;
        }
        const QString key = cellText(row.value(groupColumn), formatOf(def.groupBy));
        // Groups are runs of equal adjacent keys, so keys A, A, B, A give three groups of 2, 1 and
        // 1 rows. The key is the cell's formatted text, so two values that format alike fall in
        // one group.
        if (!group || key != groupKey) {
            closeGroup();
            group = &values.addSection(def.name + QStringLiteral("_Group"));
            groupKey = key;
            groupCount = 0;
            groupTotals = QVector<double>(sumColumns.size(), 0.0);
            // Anchors are numbered across every table sharing the list: if an earlier table made 3
            // groups, this table's first group is group-<name>-4.
            const Group g{key, QStringLiteral("group-%1-%2").arg(def.name).arg(groups.size() + 1)};
            group->set(QStringLiteral("GroupName"), g.name);
            group->set(QStringLiteral("GroupAnchor"), g.anchor);
            groups << g;
        }
        ++groupCount;
        for (int s = 0; s < sumColumns.size(); ++s)
            groupTotals[s] += row.value(sumColumns.at(s)).toDouble();
        setRow(group->addSection(def.name), row, r + 1);
    }
    // The last group is closed here; the others close as the next key begins.
    closeGroup();
    // Grand totals are named table_column_Total and cover every row, grouped or not.
    for (int s = 0; s < sumColumns.size(); ++s)
        values.set(def.name + QLatin1Char('_') + rows.fieldName(sumColumns.at(s)) + QStringLiteral("_Total"),
                   totalText(sumColumns.at(s), totals.at(s)));
}

QString Report::html()
{
    return fill(*m_layout);
}

QString Report::fill(const LayoutTemplate &layout)
{
    std::vector<db::Recordset> tables;
    for (const DatabaseTable &table : m_tables)
        tables.push_back(read(table));
    return fill(layout, tables);
}

QString Report::fill(const LayoutTemplate &layout, const std::vector<db::Recordset> &tables)
{
    LayoutValues values;
    values.set(QStringLiteral("ReportTitle"), m_reportTitle);
    // PrintDate is the time of this fill, so every refresh restamps it.
    values.set(QStringLiteral("PrintDate"), QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP")));
    for (const auto &p : m_parameters)
        values.set(p.name(), p.currentValue());

    QList<Group> groups;
    for (std::size_t t = 0; t < m_tables.size(); ++t)
        fillTable(values, m_tables[t], tables.at(t), groups);
    const QString filled = layout.expand(values);
    // m_groups is replaced only once the expansion has succeeded.
    m_groups = groups;
    return filled;
}

void Report::refresh()
{
    // Reads every table at once and drops any piecewise read. Text and markup are assigned only
    // after parsing succeeds, and the document is dropped so document() rebuilds it.
    m_pending.clear();
    m_partial.reset();
    QString filled = fill(*m_pagedLayout);
    auto markup = ReportMarkup::parse(filled, m_definition.styleSheet);
    m_filled = std::move(filled);
    m_markup = std::move(markup);
    m_document.reset();
}

bool Report::startFill(int rows)
{
    m_pending.clear();
    m_partial.reset();
    m_markup.reset();
    m_document.reset();
    try {
        // Every reader is opened before any rows are read, so a table that cannot be opened stops
        // the fill before any piece is taken.
        for (const DatabaseTable &table : m_tables) {
            const QString statement = statementOf(table);
            Pending pending;
            pending.reader = reading(table, [&](db::Connection &connection) { return connection.openReader(statement); });
            m_pending.push_back(std::move(pending));
        }
        for (std::size_t t = 0; t < m_tables.size(); ++t) {
            Pending &pending = m_pending[t];
            // Each table gives its first piece of up to rows rows; the column names are kept from
            // that piece for the recordsets built later.
            const db::Recordset piece = reading(m_tables[t], [&](db::Connection &) { return pending.reader->read(rows); });
            for (int c = 0; c < piece.fieldCount(); ++c)
                pending.names << piece.fieldName(c);
            pending.rows = piece.rows();
        }
        return fillFromPieces();
    } catch (...) {
        // A report that could not be read holds nothing half read.
        m_pending.clear();
        m_partial.reset();
        throw;
    }
}

bool Report::readMore(int rows)
{
    try {
        for (std::size_t t = 0; t < m_pending.size(); ++t) {
            Pending &pending = m_pending[t];
            // Only one table advances per call: the first one not yet at its end reads up to rows
            // more, so tables fill one after another.
            if (pending.reader->atEnd())
                continue;
            const db::Recordset piece = reading(m_tables[t], [&](db::Connection &) { return pending.reader->read(rows); });
            pending.rows += piece.rows();
            break;
        }
        // Nothing pending means the fill has already ended, so the call reports done.
        return m_pending.empty() || fillFromPieces();
    } catch (...) {
        m_pending.clear();
        m_partial.reset();
        throw;
    }
}

bool Report::fillFromPieces()
{
    bool all = true;
    // m_partial being set means the first rows were already published; until every reader ends
    // nothing is refilled. If the first pieces already hold every row, the full markup is built at
    // once.
    for (const Pending &pending : m_pending)
        all = all && pending.reader->atEnd();
    // The first rows are filled once, for the first pages; the rest waits for the end.
    if (!all && m_partial)
        return false;
    std::vector<db::Recordset> tables;
    for (const Pending &pending : m_pending)
        tables.emplace_back(pending.names, pending.rows);
    QString filled = fill(*m_pagedLayout, tables);
    auto markup = ReportMarkup::parse(filled, m_definition.styleSheet);
    // While rows remain, the markup becomes the partial one and the pending readers are kept.
    if (!all) {
        m_partial = std::move(markup);
        return false;
    }
    m_filled = std::move(filled);
    m_markup = std::move(markup);
    m_document.reset();
    m_pending.clear();
    m_partial.reset();
    return true;
}

std::shared_ptr<const ReportMarkup> Report::markup()
{
    // Each call finishes one table, since the count is large enough to take all its rows;
    // fillFromPieces clears m_pending once every reader ends.
    while (!m_pending.empty())
        readMore(std::numeric_limits<int>::max() / 2);
    // With nothing filled yet, or after startFill reset the markup, the tables are read at once.
    if (!m_markup)
        refresh();
    return m_markup;
}

QTextDocument &Report::document()
{
    markup();
    if (!m_document) {
        auto document = std::make_unique<QTextDocument>();
        // Text not styled by the style sheet shows in Arial at 9 points.
        document->setDefaultFont(QFont(QStringLiteral("Arial"), 9));
        document->setDefaultStyleSheet(m_definition.styleSheet);
        document->setMetaInformation(QTextDocument::DocumentTitle, QFileInfo(fileName()).completeBaseName());
        document->setHtml(m_filled);
        m_document = std::move(document);
    }
    return *m_document;
}

QString Report::plainText()
{
    return markup()->plainText();
}

PageFormat Report::pageFormat()
{
    // The default paper: letter with 36-point margins.
    return PageFormat();
}

bool Report::paint(QPagedPaintDevice &device, PageLayout &layout, int from, int to, const Progress &progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Points to device pixels on each axis, at 72 points to the inch; at 600 dpi one point spans
    // 8.33 device pixels.
    const double scale = device.logicalDpiX() / 72.0;
    const double scaleY = device.logicalDpiY() / 72.0;
    for (int page = from; page <= to; ++page) {
        // A new page comes between pages, never before the first.
        if (page > from)
            device.newPage();
        painter.save();
        painter.scale(scale, scaleY);
        layout.paintPage(painter, page);
        painter.restore();
        // Progress gets pages done and pages in all; false ends the painter and throws Cancelled,
        // which print and exportPdf turn into a false return.
        if (progress && !progress(page - from + 1, to - from + 1)) {
            painter.end();
            throw Cancelled();
        }
    }
    return painter.end();
}

bool Report::print(QPrinter &printer, const Progress &progress)
{
    printer.setDocName(QFileInfo(fileName()).completeBaseName());
    // Laid out to the printer's paintable area in points.
    PageLayout layout(markup(), printer.pageLayout().paintRect(QPageLayout::Point).size());
    layout.layoutAll();
    int from = 0, to = layout.pageCount() - 1;
    // Printer pages count from 1: a range of 2 to 5 becomes 1..4, a to-page of 0 runs to the end,
    // and the range is cut at the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(0, printer.fromPage() - 1);
        to = qMin(to, printer.toPage() > 0 ? printer.toPage() - 1 : to);
    }
    // A report with no pages, or a range starting past the end, prints nothing and still counts as
    // done.
    if (from > to)
        return true;
    try {
        if (!paint(printer, layout, from, to, progress))
            throw Error(QStringLiteral("The report \"%1\" could not be printed.").arg(fileName()));
    } catch (const Cancelled &) {
        return false;
    }
    return true;
}

bool Report::exportPdf(const QString &path, const Progress &progress)
{
    const auto filled = markup();
    const QFileInfo target(path);
    // Checked before opening, so an unwritable target fails with its own message.
    if (target.exists() && !target.isWritable())
        throw Error(QStringLiteral("The report could not be saved: \"%1\" cannot be replaced.").arg(path));
    // Written beside the target and put in its place when whole, so a
    // cancelled or failed save leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The report \"%1\" could not be saved as \"%2\".").arg(fileName(), path));
    const PageFormat format = pageFormat();
    // Laid out to the default format's content area, not to any printer's.
    PageLayout layout(filled, format.content());
    layout.layoutAll();
    {
        QPdfWriter writer(&file);
        // 600 dots per inch, which paint turns into the point scale.
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(format.paper, QPageSize::Point), QPageLayout::Portrait, format.margins,
                                         QPageLayout::Point));
        writer.setTitle(QFileInfo(fileName()).completeBaseName());
        writer.setCreator(QStringLiteral("Velmora Medicine"));
        try {
            if (!paint(writer, layout, 0, layout.pageCount() - 1, progress)) {
                file.cancelWriting();
                throw Error(QStringLiteral("The report \"%1\" could not be saved as \"%2\".").arg(fileName(), path));
            }
        } catch (const Cancelled &) {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit())
        throw Error(QStringLiteral("The report \"%1\" could not be saved as \"%2\": %3").arg(fileName(), path, file.errorString()));
    return true;
}

} // namespace reportengine
