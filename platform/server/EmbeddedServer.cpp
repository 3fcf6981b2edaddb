#include "server/EmbeddedServer.h"

#include "db/Error.h"
#include "server/StatementParser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cctype>
#include <sqlite3.h>

// The compiled-in schema and procedure files; named here so a static link keeps them.
static void initServerResources()
{
    Q_INIT_RESOURCE(server_sql);
}

namespace server {

struct Parameter
{
    QString name;     // without the @
    QString type;
    int width = -1;   // -1: no width
    bool output = false;
    bool hasDefault = false;
    QString defaultValue;
};

struct Procedure
{
    QString database;
    QString name;
    QList<Parameter> parameters;
    QString body;
    bool writes = false;
    NativeProcedure native;
    QList<sqlite3_stmt *> statements; // prepared on first use, kept
    QList<QVector<int>> bindings; // per kept statement: the parameter behind each ?, -1 for none
    QList<QStringList> columns;   // per kept statement: its result columns
    QByteArray bodyUtf8;
    int preparedBytes = 0; // how much of bodyUtf8 the kept statements cover
    bool allPrepared = false;

    ~Procedure()
    {
        for (sqlite3_stmt *s : statements)
            sqlite3_finalize(s);
    }
    int inputCount() const
    {
        int n = 0;
        for (const auto &p : parameters)
            n += p.output ? 0 : 1;
        return n;
    }
    int requiredCount() const
    {
        int n = 0;
        for (const auto &p : parameters)
            n += (p.output || p.hasDefault) ? 0 : 1;
        return n;
    }
};

namespace {

QHash<QString, NativeProcedure> &nativeProcedures()
{
    static QHash<QString, NativeProcedure> registry;
    return registry;
}

// Names are ASCII identifiers, so a plain ASCII lowering does; it runs on
// every call.
QString key(const QString &database, const QString &name)
{
    QString k;
    k.reserve(database.size() + 1 + name.size());
    k += database;
    k += QLatin1Char('.');
    k += name;
    for (QChar &c : k) {
        if (c.unicode() < 128)
            c = QChar(QLatin1Char(char(std::tolower(c.unicode()))));
        else
            return k.toLower();
    }
    return k;
}

[[noreturn]] void fail(sqlite3 *db, const QString &context = {})
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    throw db::Error(context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

void execScript(sqlite3 *db, const QString &sql, const QString &context)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw db::Error(context + QStringLiteral(": ") + message);
    }
}

// Dates are kept as ISO text; "mm/dd/yyyy" and "mm/dd/yyyy h:mm AM" texts
// from the program are turned into that form by mdy().
QString isoFromProgramDate(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression us(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
    const auto m = us.match(t);
    if (!m.hasMatch())
        return t;
    int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    if (ampm == QLatin1String("PM") && hour < 12)
        hour += 12;
    if (ampm == QLatin1String("AM") && hour == 12)
        hour = 0;
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(m.captured(3))
        .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(6).isEmpty() ? 0 : m.captured(6).toInt(), 2, 10, QLatin1Char('0'));
}

void sqlGetDate(sqlite3_context *context, int, sqlite3_value **)
{
    const QByteArray now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_result_text(context, now.constData(), int(now.size()), SQLITE_TRANSIENT);
}

// QUINSET's fn_GetLastControlNum(date): the control number to give next, one
// past the highest numeric one a posting holds, five digits wide. The date
// does not enter it: control numbers run on across days.
void sqlNextControlNum(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_stmt *stmt = nullptr;
    const char *sql = "SELECT printf('%05d', coalesce(max(CAST(ControlNum AS INTEGER)), 0) + 1) "
                      "FROM QUINSET.tbQuinsetRequest WHERE ControlNum <> '' AND ControlNum NOT GLOB '*[^0-9]*'";
    if (sqlite3_prepare_v2(sqlite3_context_db_handle(context), sql, -1, &stmt, nullptr) != SQLITE_OK
        || sqlite3_step(stmt) != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        sqlite3_result_error(context, "fn_GetLastControlNum could not read the control numbers", -1);
        return;
    }
    sqlite3_result_value(context, sqlite3_column_value(stmt, 0));
    sqlite3_finalize(stmt);
}

void sqlMdy(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])));
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("/  /")) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray iso = isoFromProgramDate(text).toUtf8();
    sqlite3_result_text(context, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
}

void sqlIsNull(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_result_value(context, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void sqlLen(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    sqlite3_result_int(context, int(text.size()));
}

// "yyyy-MM-dd hh:mm:ss", with or without fractions of a second. Checked by
// hand: it runs for every text value of every row returned.
bool looksLikeDateTime(const char *text, int size)
{
    static constexpr char shape[] = "dddd-dd-dd dd:dd:dd";
    if (size < 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return false;
    }
    if (size == 19)
        return true;
    if (text[19] != '.' || size == 20)
        return false;
    for (int i = 20; i < size; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// Whether a column's declared type names a date (DATE, DATETIME, SMALLDATETIME).
bool declaredAsDate(const char *declared)
{
    if (!declared)
        return false;
    for (const char *p = declared; p[0] && p[1] && p[2] && p[3]; ++p) {
        if (qstrnicmp(p, "DATE", 4) == 0)
            return true;
    }
    return false;
}

// How a column's text values are read: by its declared type, looked up once
// per statement rather than once per value.
enum class ColumnKind { Plain, Date, Undeclared };

ColumnKind columnKind(sqlite3_stmt *stmt, int i)
{
    const char *declared = sqlite3_column_decltype(stmt, i);
    return !declared ? ColumnKind::Undeclared : declaredAsDate(declared) ? ColumnKind::Date : ColumnKind::Plain;
}

QVariant columnValue(sqlite3_stmt *stmt, int i, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        const int size = sqlite3_column_bytes(stmt, i);
        const bool dateColumn = kind == ColumnKind::Date;
        if (kind != ColumnKind::Plain && looksLikeDateTime(text, size))
            return QDateTime::fromString(QString::fromUtf8(text, 19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dateColumn) {
            const QDate date = QDate::fromString(QString::fromUtf8(text, size), QStringLiteral("yyyy-MM-dd"));
            if (date.isValid())
                return QDateTime(date, QTime(0, 0));
        }
        return QString::fromUtf8(text, size);
    }
    }
}

// Whether what follows a statement holds no second one (the engine reads
// past blanks, semicolons and comments without preparing anything).
bool onlyBlanksAndComments(sqlite3 *db, const char *rest)
{
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest, -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK && !stmt;
}

// The names of a statement's result columns.
QStringList columnNames(sqlite3_stmt *stmt)
{
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    return names;
}

// Steps a prepared statement to its end; answers its rows when it has
// columns. names: the statement's column names when the caller keeps them.
std::optional<db::Recordset> stepAll(sqlite3 *db, sqlite3_stmt *stmt, const QStringList *names = nullptr)
{
    const int columns = sqlite3_column_count(stmt);
    QVector<ColumnKind> kinds;
    for (int i = 0; i < columns; ++i)
        kinds << columnKind(stmt, i);
    QVector<QVector<QVariant>> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_reset(stmt);
            throw db::Error(message);
        }
        QVector<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row << columnValue(stmt, i, kinds.at(i));
        rows << std::move(row);
    }
    if (columns == 0)
        return std::nullopt;
    return db::Recordset(names ? *names : columnNames(stmt), rows);
}

void bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
               || value.typeId() == QMetaType::Bool) {
        sqlite3_bind_int64(stmt, index, value.toLongLong());
    } else if (value.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, index, value.toDouble());
    } else {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

// For each parameter slot of a statement, the position of the declared
// parameter it names (matched without regard to case), or -1.
QVector<int> parameterPositions(sqlite3_stmt *stmt, const QList<Parameter> &parameters)
{
    QVector<int> positions;
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
        const char *name = sqlite3_bind_parameter_name(stmt, i);
        const QString bare = name ? QString::fromUtf8(name + 1) : QString();
        int found = -1;
        for (int p = 0; p < parameters.size() && found < 0; ++p) {
            if (!bare.isEmpty() && parameters.at(p).name.compare(bare, Qt::CaseInsensitive) == 0)
                found = p;
        }
        positions << found;
    }
    return positions;
}

std::shared_ptr<Procedure> parseProcedureFile(const QString &database, const QString &name, const QString &text)
{
    auto procedure = std::make_shared<Procedure>();
    procedure->database = database;
    procedure->name = name;
    static const QRegularExpression asLine(QStringLiteral("^\\s*AS\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::MultilineOption);
    const auto split = asLine.match(text);
    QString header;
    if (split.hasMatch()) {
        header = text.left(split.capturedStart());
        procedure->body = text.mid(split.capturedEnd());
    } else {
        procedure->body = text;
    }
    static const QRegularExpression parameter(
        QStringLiteral("@(\\w+)\\s+(\\w+)\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s*(?:=\\s*'((?:[^']|'')*)')?\\s*(OUTPUT|OUT)?"),
        QRegularExpression::CaseInsensitiveOption);
    for (QString line : header.split(QLatin1Char('\n'))) {
        const int comment = int(line.indexOf(QLatin1String("--")));
        if (comment >= 0)
            line.truncate(comment);
        auto it = parameter.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            Parameter p;
            p.name = m.captured(1);
            p.type = m.captured(2).toLower();
            p.width = m.captured(3).isEmpty() ? -1 : m.captured(3).toInt();
            p.hasDefault = m.capturedStart(4) >= 0;
            p.defaultValue = m.captured(4).replace(QLatin1String("''"), QLatin1String("'"));
            p.output = !m.captured(5).isEmpty();
            procedure->parameters << p;
        }
    }
    static const QRegularExpression writer(QStringLiteral("\\b(INSERT|UPDATE|DELETE|REPLACE|CREATE|DROP)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    procedure->writes = writer.match(procedure->body).hasMatch();
    return procedure;
}

QStringList resourceFiles(const QString &folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString &f : files)
        f = folder + QLatin1Char('/') + f;
    return files;
}

void configure(sqlite3 *db, const QString &schema)
{
    const QString prefix = schema.isEmpty() ? QString() : schema + QLatin1Char('.');
    // A cache of up to 64 MB per database keeps a searched index in memory
    // (the default 2 MB holds little of a million-patient index).
    execScript(db, QStringLiteral("PRAGMA %1journal_mode=WAL; PRAGMA %1synchronous=FULL; PRAGMA %1cache_size=-65536;").arg(prefix),
               QStringLiteral("Configuring %1").arg(schema));
}

// Brings one database file up to the schema and seed files compiled in;
// each file runs once, in name order, schema before seed.
void prepareDatabaseFile(const QString &path, const QString &database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw db::Error(QStringLiteral("Cannot open the database %1 (%2): %3").arg(database, path, message));
    }
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> guard(db, sqlite3_close);
    sqlite3_busy_timeout(db, 10000);
    configure(db, {});
    execScript(db, QStringLiteral("PRAGMA foreign_keys=ON;"), database);
    execScript(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tbAppliedScript (Name TEXT PRIMARY KEY)"), database);

    const QString root = QStringLiteral(":/server/") + database;
    const QStringList scripts = resourceFiles(root + QStringLiteral("/schema")) + resourceFiles(root + QStringLiteral("/seed"));
    for (const QString &script : scripts) {
        const QString name = script.mid(root.size() + 1);
        execScript(db, QStringLiteral("BEGIN IMMEDIATE"), database);
        try {
            sqlite3_stmt *check = nullptr;
            sqlite3_prepare_v2(db, "SELECT 1 FROM tbAppliedScript WHERE Name = ?", -1, &check, nullptr);
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(check, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            const bool applied = sqlite3_step(check) == SQLITE_ROW;
            sqlite3_finalize(check);
            if (!applied) {
                execScript(db, resourceText(script), QStringLiteral("%1 %2").arg(database, name));
                execScript(db, QStringLiteral("INSERT INTO tbAppliedScript VALUES ('%1')").arg(name), database);
            }
            execScript(db, QStringLiteral("COMMIT"), database);
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
}

} // namespace

const QStringList &EmbeddedServer::databaseNames()
{
    static const QStringList names{QStringLiteral("QUINSET"), QStringLiteral("Patient_Data"),
                                   QStringLiteral("BUILD_FILE"), QStringLiteral("STATION"),
                                   QStringLiteral("billing")};
    return names;
}

QString EmbeddedServer::canonicalDatabase(const QString &name)
{
    for (const QString &database : databaseNames()) {
        if (database.compare(name, Qt::CaseInsensitive) == 0)
            return database;
    }
    return {};
}

QString EmbeddedServer::databaseFile(const QString &folder, const QString &database)
{
    return QDir(folder).filePath(database + QStringLiteral(".sqlite"));
}

void EmbeddedServer::registerProcedure(const QString &database, const QString &name, NativeProcedure procedure)
{
    nativeProcedures().insert(key(canonicalDatabase(database), name), std::move(procedure));
}

EmbeddedServer::EmbeddedServer(const QString &folder) : m_folder(folder)
{
    initServerResources();
    QDir().mkpath(folder);
    for (const QString &database : databaseNames())
        prepareDatabaseFile(databaseFile(folder, database), database);

    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw db::Error(QStringLiteral("Cannot start the embedded server"));
    sqlite3_busy_timeout(m_db, 10000);
    sqlite3_extended_result_codes(m_db, 1);
    for (const QString &database : databaseNames()) {
        sqlite3_stmt *attach = nullptr;
        const QByteArray sql = QStringLiteral("ATTACH DATABASE ? AS %1").arg(database).toUtf8();
        sqlite3_prepare_v2(m_db, sql.constData(), -1, &attach, nullptr);
        const QByteArray path = databaseFile(folder, database).toUtf8();
        sqlite3_bind_text(attach, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attach);
        sqlite3_finalize(attach);
        if (rc != SQLITE_DONE)
            fail(m_db, QStringLiteral("Attaching %1").arg(database));
        configure(m_db, database);
    }
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    sqlite3_create_function(m_db, "GetDate", 0, SQLITE_UTF8, nullptr, sqlGetDate, nullptr, nullptr);
    sqlite3_create_function(m_db, "fn_GetLastControlNum", 1, SQLITE_UTF8, nullptr, sqlNextControlNum, nullptr, nullptr);
    sqlite3_create_function(m_db, "mdy", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlMdy, nullptr, nullptr);
    sqlite3_create_function(m_db, "isnull", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlIsNull, nullptr, nullptr);
    sqlite3_create_function(m_db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlLen, nullptr, nullptr);
}

EmbeddedServer::~EmbeddedServer()
{
    m_procedures.clear();
    sqlite3_close_v2(m_db);
}

void EmbeddedServer::exec(const QString &sql)
{
    execScript(m_db, sql, QStringLiteral("Embedded server"));
}

db::Recordset EmbeddedServer::execute(const QString &text)
{
    if (isPlainStatement(text)) {
        const QString sql = rewritePlainStatement(text, databaseNames());
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
            fail(m_db);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guard(stmt, sqlite3_finalize);
        if (!onlyBlanksAndComments(m_db, tail))
            throw db::Error(QStringLiteral("Only one statement may be sent at a time: %1").arg(text));
        auto rows = stepAll(m_db, stmt);
        return rows ? *rows : db::Recordset(QStringList(), {});
    }
    if (const auto call = parseProcedureCall(text))
        return runProcedure(call->database, call->procedure, call->arguments, call->nullArguments);
    throw db::Error(QStringLiteral("The server could not understand the statement: %1").arg(text));
}

Procedure *EmbeddedServer::findProcedure(const QString &database, const QString &name)
{
    const QString canonical = database.isEmpty() ? QStringLiteral("QUINSET") : canonicalDatabase(database);
    if (canonical.isEmpty())
        return nullptr;
    const QString k = key(canonical, name);
    if (auto found = m_procedures.value(k))
        return found.get();
    if (auto native = nativeProcedures().value(k)) {
        auto procedure = std::make_shared<Procedure>();
        procedure->database = canonical;
        procedure->name = name;
        procedure->native = native;
        m_procedures.insert(k, procedure);
        return procedure.get();
    }
    // File names are matched without regard to case, as the server matches names.
    const QString folder = QStringLiteral(":/server/%1/procedures").arg(canonical);
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        if (file.chopped(4).compare(name, Qt::CaseInsensitive) == 0) {
            auto procedure = parseProcedureFile(canonical, file.chopped(4), resourceText(folder + QLatin1Char('/') + file));
            m_procedures.insert(k, procedure);
            return procedure.get();
        }
    }
    return nullptr;
}

db::Recordset EmbeddedServer::runProcedure(const QString &database, const QString &name,
                                           const QStringList &arguments, const QList<bool> &nulls)
{
    Procedure *procedure = findProcedure(database, name);
    const QString shown = (database.isEmpty() ? QString() : database + QStringLiteral("..")) + name;
    if (!procedure) {
        // A bare table or view name reads the whole table (of a database the server holds).
        const QString canonical = database.isEmpty() ? QString() : canonicalDatabase(database);
        if (arguments.isEmpty() && (database.isEmpty() || !canonical.isEmpty())) {
            sqlite3_stmt *stmt = nullptr;
            const QByteArray sql = QStringLiteral("SELECT * FROM %1\"%2\"")
                                       .arg(canonical.isEmpty() ? QString() : canonical + QLatin1Char('.'), QString(name).replace(QLatin1Char('"'), QString()))
                                       .toUtf8();
            if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK) {
                std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guard(stmt, sqlite3_finalize);
                return *stepAll(m_db, stmt);
            }
            sqlite3_finalize(stmt);
        }
        throw db::Error(QStringLiteral("Could not find stored procedure '%1'.").arg(shown));
    }
    if (procedure->native)
        return procedure->native(*this, arguments);

    const int given = int(arguments.size());
    if (given > procedure->inputCount() || given < procedure->requiredCount()) {
        throw db::Error(QStringLiteral("Procedure '%1' expects %2 argument(s) but was given %3.")
                            .arg(shown)
                            .arg(procedure->requiredCount() == procedure->inputCount()
                                     ? QString::number(procedure->inputCount())
                                     : QStringLiteral("%1 to %2").arg(procedure->requiredCount()).arg(procedure->inputCount()))
                            .arg(given));
    }
    QVector<QVariant> values;
    values.reserve(procedure->parameters.size());
    int next = 0;
    for (const Parameter &p : procedure->parameters) {
        if (p.output) {
            values << QVariant();
            continue;
        }
        QVariant value;
        if (next < given)
            value = nulls.value(next) ? QVariant() : QVariant(arguments.at(next));
        else
            value = p.defaultValue;
        ++next;
        if (p.width >= 0 && value.toString().size() > p.width) {
            throw db::Error(QStringLiteral("Procedure '%1': the value for @%2 is %3 characters long; at most %4 fit.")
                                .arg(shown, p.name)
                                .arg(value.toString().size())
                                .arg(p.width));
        }
        values << value;
    }

    std::optional<db::Recordset> result;
    auto run = [&]() {
        if (procedure->bodyUtf8.isEmpty())
            procedure->bodyUtf8 = procedure->body.toUtf8();
        for (int index = 0;; ++index) {
            sqlite3_stmt *stmt = nullptr;
            if (index < procedure->statements.size()) {
                stmt = procedure->statements.at(index);
            } else {
                // The next statement is prepared once, where the kept ones end.
                if (procedure->allPrepared)
                    break;
                const char *body = procedure->bodyUtf8.constData();
                const char *cursor = body + procedure->preparedBytes;
                const char *end = body + procedure->bodyUtf8.size();
                const char *tail = nullptr;
                if (cursor < end
                    && sqlite3_prepare_v3(m_db, cursor, int(end - cursor), SQLITE_PREPARE_PERSISTENT, &stmt, &tail)
                           != SQLITE_OK)
                    fail(m_db, QStringLiteral("Procedure '%1'").arg(shown));
                if (!stmt) {
                    procedure->allPrepared = true; // only blanks or comments left
                    break;
                }
                procedure->preparedBytes = int(tail - body);
                procedure->statements << stmt;
                procedure->bindings << parameterPositions(stmt, procedure->parameters);
                procedure->columns << columnNames(stmt);
            }
            sqlite3_clear_bindings(stmt);
            const QVector<int> &positions = procedure->bindings.at(index);
            for (int i = 0; i < positions.size(); ++i) {
                if (positions.at(i) < 0)
                    throw db::Error(QStringLiteral("Procedure '%1' uses the undeclared parameter %2.")
                                        .arg(shown, QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i + 1))));
                bindValue(stmt, i + 1, values.at(positions.at(i)));
            }
            auto rows = stepAll(m_db, stmt, &procedure->columns.at(index));
            sqlite3_reset(stmt);
            if (rows)
                result = rows;
        }
    };
    if (procedure->writes)
        inWriteTransaction(run);
    else
        run();
    return result ? *result : db::Recordset(QStringList(), {});
}

void EmbeddedServer::inWriteTransaction(const std::function<void()> &work)
{
    if (m_transactionDepth > 0) {
        const QString name = QStringLiteral("p%1").arg(++m_savepoint);
        exec(QStringLiteral("SAVEPOINT ") + name);
        try {
            work();
        } catch (...) {
            sqlite3_exec(m_db, QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name).toUtf8().constData(), nullptr, nullptr, nullptr);
            throw;
        }
        exec(QStringLiteral("RELEASE ") + name);
        return;
    }
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec(QStringLiteral("COMMIT"));
}

void EmbeddedServer::beginTrans()
{
    exec(m_transactionDepth == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                 : QStringLiteral("SAVEPOINT t%1").arg(m_transactionDepth));
    ++m_transactionDepth;
}

void EmbeddedServer::commitTrans()
{
    if (m_transactionDepth == 0)
        throw db::Error(QStringLiteral("No transaction is active."));
    // A commit that fails (a deferred constraint) leaves the transaction
    // open, so the caller can still roll it back.
    const int depth = m_transactionDepth - 1;
    exec(depth == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(depth));
    m_transactionDepth = depth;
}

void EmbeddedServer::rollbackTrans()
{
    if (m_transactionDepth == 0)
        throw db::Error(QStringLiteral("No transaction is active."));
    --m_transactionDepth;
    // Some errors end the whole transaction in the engine; nothing is left to undo.
    if (sqlite3_get_autocommit(m_db))
        return;
    exec(m_transactionDepth == 0 ? QStringLiteral("ROLLBACK")
                                 : QStringLiteral("ROLLBACK TO t%1; RELEASE t%1").arg(m_transactionDepth));
}

QString EmbeddedServer::executeWithOutput(const QString &procedure, const QString &parameter, int size)
{
    const auto call = parseProcedureCall(procedure);
    if (!call)
        throw db::Error(QStringLiteral("The server could not understand the statement: %1").arg(procedure));
    const db::Recordset rows = runProcedure(call->database, call->procedure, call->arguments, call->nullArguments);
    QString name = parameter;
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    if (rows.eof() || !rows.hasField(name))
        throw db::Error(QStringLiteral("Procedure '%1' did not answer %2.").arg(procedure, parameter));
    const QString value = rows.field(name).toString();
    if (value.size() > size)
        throw db::Error(QStringLiteral("Procedure '%1' answered %2 longer than %3 characters.").arg(procedure, parameter).arg(size));
    return value;
}

db::Recordset EmbeddedServer::query(const QString &sql, const QVariantList &values)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        fail(m_db);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guard(stmt, sqlite3_finalize);
    for (int i = 0; i < values.size(); ++i)
        bindValue(stmt, i + 1, values.at(i));
    auto rows = stepAll(m_db, stmt);
    return rows ? *rows : db::Recordset(QStringList(), {});
}

} // namespace server
