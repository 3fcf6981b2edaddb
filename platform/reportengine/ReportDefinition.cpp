#include "reportengine/ReportDefinition.h"

#include "reportengine/ReportError.h"

#include <QRegularExpression>

namespace reportengine {

namespace {

// Splits a comma list and trims each name, dropping parts that are only spaces: "A, ,B" gives A
// and B. Order and duplicates are kept.
QStringList nameList(const QString &text)
{
    QStringList names;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    }
    return names;
}

class Parser
{
public:
    Parser(const QString &text, const QString &fileName) : m_text(text), m_fileName(fileName) {}

    ReportDefinition run()
    {
        m_definition.fileName = m_fileName;
        const QStringList lines = m_text.split(QLatin1Char('\n'));
        enum class Section { None, Parameters, Table } section = Section::None;
        bool layoutSeen = false;
        for (int i = 0; i < lines.size(); ++i) {
            // fail reports m_line by default, so it is set before any check on this line; blank
            // and comment lines still advance it.
            m_line = i + 1;
            const QString line = lines.at(i).trimmed();
            // A line is a comment only when it starts with ; or # after trimming; a ; later in a
            // line stays part of the value.
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                // "[ Table Visits ]" gives the header "Table Visits".
                const QString header = line.mid(1, line.size() - 2).trimmed();
                // Section names match regardless of case. The layout takes lines.mid(i + 1)
                // untrimmed, so it keeps its own indentation and blank lines, and any bracketed
                // line inside it is layout text, not a header.
                if (header.compare(QLatin1String("Layout"), Qt::CaseInsensitive) == 0) {
                    // The layout runs to the end of the file, as written.
                    m_definition.layout = lines.mid(i + 1).join(QLatin1Char('\n'));
                    layoutSeen = true;
                    break;
                }
                if (header.compare(QLatin1String("Parameters"), Qt::CaseInsensitive) == 0) {
                    section = Section::Parameters;
                } else if (header.startsWith(QLatin1String("Table "), Qt::CaseInsensitive)) {
                    // mid(6) drops the six characters "Table ", so "[Table Visits]" declares
                    // Visits; "[Table]" alone, with no space, is an unknown section.
                    TableDefinition table;
                    table.name = header.mid(6).trimmed();
                    checkName(table.name, QStringLiteral("table"));
                    // Table names must differ regardless of case, so Visits and VISITS clash.
                    for (const auto &t : std::as_const(m_definition.tables)) {
                        if (t.name.compare(table.name, Qt::CaseInsensitive) == 0)
                            fail(QStringLiteral("the table %1 is declared twice").arg(table.name));
                    }
                    m_definition.tables << table;
                    section = Section::Table;
                } else {
                    fail(QStringLiteral("unknown section [%1]").arg(header));
                }
                // A header only sets the section; its text never reaches parameter or tableKey.
                continue;
            }
            // Any key line before the first header fails as text outside a section.
            switch (section) {
            case Section::Parameters: parameter(line); break;
            case Section::Table: tableKey(line); break;
            case Section::None: fail(QStringLiteral("text outside a section")); break;
            }
        }
        if (!layoutSeen)
            fail(QStringLiteral("the file has no [Layout] section"), 0);
        for (const TableDefinition &table : std::as_const(m_definition.tables)) {
            if (table.location.isEmpty())
                fail(QStringLiteral("the table %1 has no Location").arg(table.name), 0);
        }
        return m_definition;
    }

private:
    // A line of -1 means the line being read. [[noreturn]] lets callers go on after fail as though
    // it never returns.
    [[noreturn]] void fail(const QString &what, int line = -1) const
    {
        const int at = line < 0 ? m_line : line;
        throw Error(at > 0 ? QStringLiteral("The report file \"%1\" cannot be read: line %2: %3.").arg(m_fileName).arg(at).arg(what)
                           : QStringLiteral("The report file \"%1\" cannot be read: %2.").arg(m_fileName, what));
    }

    void checkName(const QString &name, const QString &what) const
    {
        if (!isLayoutName(name))
            fail(QStringLiteral("\"%1\" is not a valid %2 name").arg(name, what));
    }

    // "BeginDate = date" gives the name BeginDate with kind Date; a line without = keeps the
    // default Text. The kind word is lower-cased first, so "Date" also works.
    void parameter(const QString &line)
    {
        ParameterDefinition p;
        const int equals = int(line.indexOf(QLatin1Char('=')));
        p.name = (equals < 0 ? line : line.left(equals)).trimmed();
        checkName(p.name, QStringLiteral("parameter"));
        if (equals >= 0) {
            const QString kind = line.mid(equals + 1).trimmed().toLower();
            if (kind == QLatin1String("date"))
                p.kind = ParameterKind::Date;
            else if (kind == QLatin1String("number"))
                p.kind = ParameterKind::Number;
            else if (kind != QLatin1String("text"))
                fail(QStringLiteral("unknown kind \"%1\" of the parameter %2").arg(kind, p.name));
        }
        // Parameter names must differ regardless of case.
        for (const auto &other : std::as_const(m_definition.parameters)) {
            if (other.name.compare(p.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("the parameter %1 is declared twice").arg(p.name));
        }
        m_definition.parameters << p;
    }

    bool isParameter(const QString &name) const
    {
        for (const auto &p : m_definition.parameters) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    void tableKey(const QString &line)
    {
        // Only reached in Section::Table, which is set right after a table is appended, so last()
        // always has a table. Keys match regardless of case; values are trimmed but keep their
        // case, and a repeated key overwrites the earlier value.
        TableDefinition &table = m_definition.tables.last();
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals < 0)
            fail(QStringLiteral("expected Key = Value"));
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("location")) {
            table.location = value;
        } else if (key == QLatin1String("kind")) {
            if (value.compare(QLatin1String("procedure"), Qt::CaseInsensitive) == 0)
                table.procedure = true;
            else if (value.compare(QLatin1String("table"), Qt::CaseInsensitive) == 0)
                table.procedure = false;
            else
                fail(QStringLiteral("unknown Kind \"%1\"").arg(value));
        } else if (key == QLatin1String("arguments")) {
            // isParameter sees only the parameters parsed so far, so a [Parameters] section placed
            // after a table makes that table's Arguments fail.
            table.arguments = nameList(value);
            for (const QString &name : std::as_const(table.arguments)) {
                if (!isParameter(name))
                    fail(QStringLiteral("the argument %1 of the table %2 is no parameter of the report").arg(name, table.name));
            }
        } else if (key == QLatin1String("groupby")) {
            // An empty GroupBy value fails, because isLayoutName rejects the empty text.
            table.groupBy = value;
            checkName(value, QStringLiteral("column"));
        } else if (key == QLatin1String("sum")) {
            table.sums = nameList(value);
            for (const QString &name : std::as_const(table.sums))
                checkName(name, QStringLiteral("column"));
        } else if (key == QLatin1String("amounts")) {
            // The names under Amounts, Dates and Times are taken as written, without the name
            // check that Sum gets.
            table.amounts = nameList(value);
        } else if (key == QLatin1String("dates")) {
            table.dates = nameList(value);
        } else if (key == QLatin1String("times")) {
            table.times = nameList(value);
        } else {
            fail(QStringLiteral("unknown key \"%1\"").arg(line.left(equals).trimmed()));
        }
    }

    QString m_text;
    QString m_fileName;
    ReportDefinition m_definition;
    int m_line = 0;
};

} // namespace

// An ASCII letter or underscore followed by letters, digits or underscores: "Amount_2" passes,
// while "2nd", "Net Amount" and the empty text fail.
bool isLayoutName(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

ReportDefinition ReportDefinition::parse(const QString &text, const QString &fileName)
{
    // Removing every \r lets CRLF files split cleanly on \n, and keeps \r out of the layout text
    // as well.
    QString normalised = text;
    normalised.remove(QLatin1Char('\r'));
    return Parser(normalised, fileName).run();
}

} // namespace reportengine
