#include "server/EmbeddedServer.h"

#include "db/Error.h"
#include "server/DatabaseFolder.h"
#include "server/EngineFunctions.h"
#include "server/SchemaRunner.h"
#include "server/SqlTokenizer.h"
#include "server/StatementParser.h"
#include "server/ValueConversion.h"

#include <QDir>
#include <QRandomGenerator>
#include <chrono>
#include <sqlite3.h>
#include <thread>

// The compiled-in schema and procedure files; named here so a static link keeps them.
static void initServerResources()
{
    Q_INIT_RESOURCE(server_sql);
}

namespace server {

namespace {

// A first argument that may name a procedure's variant file: a short code of
// letters and digits, so that no value can reach another file.
bool isVariantValue(const QString &value)
{
    if (value.isEmpty() || value.size() > 8)
        return false;
    for (const QChar c : value) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}


// How long a writer waits for another workstation's save before giving up.
constexpr qint64 busyTimeoutMs = 10000;

void pauseBriefly()
{
    std::this_thread::sleep_for(std::chrono::microseconds(200 + QRandomGenerator::global()->bounded(800)));
}

// The engine answers "busy" at once, without its busy handler, for some
// locks a start takes: switching a file to WAL while another process writes
// it, or reading a schema that another process is changing. Such a step
// waits its turn here as every other statement does in the busy handler.
void untilNotBusy(const std::function<void()> &step)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            step();
            return;
        } catch (const sqlite::Busy &) {
            if (waited.elapsed() > busyTimeoutMs)
                throw;
        }
        pauseBriefly();
    }
}

// A statement that had to wait is no longer waiting once it is done.
struct WaitEnds
{
    explicit WaitEnds(Transactions &transactions) : transactions(transactions) {}
    ~WaitEnds() { transactions.waitEnds(); }
    Transactions &transactions;
};

// Prepares the first statement of sql; a null statement when sql holds only
// blanks and comments.
sqlite::Statement prepared(sqlite3 *db, const QByteArray &sql, const char **tail = nullptr, bool persistent = false)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, tail)
        != SQLITE_OK)
        throw engineError(db);
    return sqlite::Statement(db, stmt);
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

// Binds the call's values to a kept statement's parameters.
template <typename Shown>
void bindValues(const Procedure::Kept &kept, const QVector<QVariant> &values, const Shown &shownName)
{
    sqlite3_clear_bindings(kept.stmt);
    for (int i = 0; i < kept.bindings.size(); ++i) {
        if (kept.bindings.at(i) < 0)
            throw db::Error(QStringLiteral("Procedure '%1' uses the undeclared parameter %2.")
                                .arg(shownName(), QString::fromUtf8(sqlite3_bind_parameter_name(kept.stmt, i + 1))));
        const QVariant &value = values.at(kept.bindings.at(i));
        if (value.isNull()) {
            sqlite3_bind_null(kept.stmt, i + 1);
        } else {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(kept.stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
}

// VACUUM and the pragmas: statements a transaction may not hold (a
// checkpoint, the journal's mode) or that change no row.
bool isUpkeep(sqlite3_stmt *stmt)
{
    const QByteArray sql = QByteArray(sqlite3_sql(stmt)).trimmed().left(6).toUpper();
    return sql.startsWith("VACUUM") || sql.startsWith("PRAGMA");
}

} // namespace

QString EmbeddedServer::databaseFile(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Velmora.sqlite"));
}

EmbeddedServer::EmbeddedServer(const QString &folder, const Opening &opening)
    : m_folder(folder), m_transactions(m_db, writersMarker(folder))
{
    initServerResources();
    removeCopiesOfStoppedChecks();
    if (!QDir().mkpath(folder))
        throw db::Error(QStringLiteral("Cannot create the database folder %1").arg(folder));
    const QString file = databaseFile(folder);
    bool noted = false;
    placeDatabaseFile(folder, file, [&] {
        settleLogLeftByStop(folder, opening.progress, opening.keepLog);
        noted = DatabaseFolder(folder).noteLogsAreForFile();
        m_db = sqlite::Database(file);
        sqlite3_busy_handler(m_db.handle(), busyWait, this);
        // From its first read the connection holds the engine's locks that
        // tell later starts the database is open.
        untilNotBusy([&] { m_db.scalar(QStringLiteral("PRAGMA schema_version")); });
    });
    registerEngineFunctions(m_db.handle());
    SchemaRunner runner(m_db, m_names);
    untilNotBusy([&] {
        // Setting the journal takes a write lock: only a file made by an
        // earlier version needs it.
        if (m_db.scalar(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            m_db.exec(QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("Opening %1").arg(file));
        // A cache of 128 MB keeps a searched index in memory (the default 2 MB
        // holds little of a million-patient index).
        m_db.exec(QStringLiteral("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; PRAGMA cache_size=-131072;"));
        runner.loadNames();
        runner.bringUpToDate();
    });
    stampFile(noted);
    m_transactions.waitEnds();
}

void EmbeddedServer::stampFile(bool noted)
{
    // A file made by an earlier version gets its identity and count at its
    // next start: written, moved from the log into the file, and only then
    // noted, so that a note never names a database whose file alone does
    // not tell it. A stop before the note leaves no note: the engine's check
    // judges the log.
    try {
        bool given = false;
        untilNotBusy([&] { given = DatabaseFolder::giveIdentity(m_db); });
        if (noted && !given)
            return;
        m_db.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
        DatabaseFolder(m_folder).noteLogsAreForFile();
    } catch (const db::Error &) {
        // A file that cannot take it now (read-only, or another workstation's
        // long save) gets it at a later start.
    }
}

EmbeddedServer::~EmbeddedServer()
{
    m_procedures.clear();
}

// Waiting writers poll in short, uneven steps, so that none is passed over
// for long while the others take their turns.
int EmbeddedServer::busyWait(void *self, int count)
{
    auto *server = static_cast<EmbeddedServer *>(self);
    if (count == 0) {
        server->m_busySince.start();
        server->m_transactions.waitBegins();
    }
    if (server->m_busySince.elapsed() > busyTimeoutMs) {
        server->m_transactions.waitEnds();
        return 0;
    }
    pauseBriefly();
    return 1;
}

QString EmbeddedServer::forEngine(const QString &statement, const QString &home) const
{
    return rewriteStatement(statement, m_names, home);
}

db::Recordset EmbeddedServer::execute(const QString &text)
{
    const WaitEnds waited(m_transactions);
    m_transactions.checkOpen();
    const TokenList tokens(text);
    if (isPlainStatement(tokens))
        return runPlain(text);
    if (const auto call = parseProcedureCall(tokens))
        return runProcedure(call->database, call->procedure, call->arguments, call->nullArguments);
    throw db::Error(QStringLiteral("The server could not understand the statement: %1").arg(statementForMessage(text)));
}

db::Recordset EmbeddedServer::runPlain(const QString &text)
{
    const QByteArray utf8 = forEngine(text).toUtf8();
    const char *tail = nullptr;
    sqlite::Statement stmt = prepared(m_db.handle(), utf8, &tail);
    if (!stmt)
        return db::Recordset(QStringList(), {});
    // What follows may be blanks, semicolons and comments, never a second statement.
    if (prepared(m_db.handle(), QByteArray(tail)))
        throw db::Error(QStringLiteral("Only one statement may be sent at a time: %1").arg(statementForMessage(text)));
    std::optional<db::Recordset> rows;
    auto run = [&]() { rows = readRows(m_db.handle(), stmt.get()); };
    if (sqlite3_stmt_readonly(stmt.get()))
        run();
    else
        m_transactions.inWrite(run);
    m_transactions.checkOpen();
    return rows ? *rows : db::Recordset(QStringList(), {});
}

db::Recordset EmbeddedServer::readTable(const QString &database, const QString &name, const QString &shown)
{
    const QString holder = database.isEmpty() ? m_names.holder(name) : database;
    if (holder.isEmpty() || !m_names.holds(holder, name))
        throw db::Error(QStringLiteral("Could not find stored procedure '%1'.").arg(shown));
    const QString physical = NameMap::physical(holder, name).replace(QLatin1Char('"'), QString());
    sqlite::Statement stmt = prepared(m_db.handle(), QStringLiteral("SELECT * FROM \"%1\"").arg(physical).toUtf8());
    return *readRows(m_db.handle(), stmt.get());
}

// Prepares a procedure's next statement and keeps it; false when only
// blanks or comments are left.
void EmbeddedServer::prepareNext(Procedure &procedure, const QString &shown)
{
    if (procedure.bodyUtf8.isEmpty())
        procedure.bodyUtf8 = procedure.body.toUtf8();
    const char *body = procedure.bodyUtf8.constData();
    const char *cursor = body + procedure.preparedBytes;
    const char *end = body + procedure.bodyUtf8.size();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (cursor < end
        && sqlite3_prepare_v3(m_db.handle(), cursor, int(end - cursor), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK)
        throw engineError(m_db.handle(), QStringLiteral("Procedure '%1'").arg(shown));
    if (!stmt) {
        procedure.allPrepared = true;
        return;
    }
    procedure.preparedBytes = int(tail - body);
    Procedure::Kept kept;
    kept.stmt = stmt;
    kept.bindings = parameterPositions(stmt, procedure.parameters);
    kept.columns = columnNames(stmt);
    kept.kinds = columnKinds(stmt);
    kept.readOnly = sqlite3_stmt_readonly(stmt);
    procedure.statements << kept;
}

Procedure *EmbeddedServer::chosenBranch(Procedure &procedure, const QVector<QVariant> &values)
{
    const auto shown = [&] { return procedure.database + QStringLiteral("..") + procedure.name; };
    Procedure::Kept &test = procedure.test;
    if (!test.stmt) {
        const QByteArray sql = "SELECT CASE WHEN (" + procedure.condition.toUtf8() + ") THEN 1 ELSE 0 END";
        if (sqlite3_prepare_v3(m_db.handle(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &test.stmt, nullptr)
            != SQLITE_OK)
            throw engineError(m_db.handle(), QStringLiteral("Procedure '%1'").arg(shown()));
        test.bindings = parameterPositions(test.stmt, procedure.parameters);
    }
    bindValues(test, values, shown);
    const int rc = sqlite3_step(test.stmt);
    const bool holds = rc == SQLITE_ROW && sqlite3_column_int(test.stmt, 0) == 1;
    if (rc != SQLITE_ROW) {
        const db::Error error = engineError(m_db.handle(), QStringLiteral("Procedure '%1'").arg(shown()));
        sqlite3_reset(test.stmt);
        throw error;
    }
    sqlite3_reset(test.stmt);
    return holds ? procedure.whenTrue.get() : procedure.whenFalse.get();
}

Procedure *EmbeddedServer::findProcedure(const QString &canonical, const QString &name, const QStringList &arguments)
{
    Procedure *procedure = canonical.isEmpty() ? nullptr : m_procedures.find(canonical, name);
    // A procedure whose columns depend on its first argument (a result kind,
    // a list code) may be kept as one file per value, <name>_<value>.sql.
    if (!procedure && !canonical.isEmpty() && !arguments.isEmpty() && isVariantValue(arguments.first()))
        procedure = m_procedures.find(canonical, name + QLatin1Char('_') + arguments.first());
    return procedure;
}

Procedure *EmbeddedServer::preparedCall(Procedure *procedure, const QStringList &arguments, const QList<bool> &nulls,
                                        const std::function<QString()> &shownName, QVector<QVariant> &values)
{
    const int given = int(arguments.size());
    if (given > procedure->inputCount() || given < procedure->requiredCount()) {
        throw db::Error(QStringLiteral("Procedure '%1' expects %2 argument(s) but was given %3.")
                            .arg(shownName())
                            .arg(procedure->requiredCount() == procedure->inputCount()
                                     ? QString::number(procedure->inputCount())
                                     : QStringLiteral("%1 to %2").arg(procedure->requiredCount()).arg(procedure->inputCount()))
                            .arg(given));
    }
    values.clear();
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
        else if (!p.defaultIsNull)
            value = p.defaultValue;
        ++next;
        if (p.width >= 0 && value.toString().size() > p.width) {
            throw db::Error(QStringLiteral("Procedure '%1': the value for @%2 is %3 characters long; at most %4 fit.")
                                .arg(shownName(), p.name)
                                .arg(value.toString().size())
                                .arg(p.width));
        }
        values << value;
    }

    // A procedure that chooses runs one branch, as its condition answers.
    while (procedure->chooses())
        procedure = chosenBranch(*procedure, values);

    // Whether it writes comes from the engine: every statement that can be
    // prepared before the first run is; one that needs an earlier statement
    // run first (a temporary table) counts as writing.
    if (procedure->statements.isEmpty() && !procedure->allPrepared) {
        try {
            while (!procedure->allPrepared)
                prepareNext(*procedure, shownName());
        } catch (const db::Error &) {
            if (procedure->statements.isEmpty())
                throw;
            procedure->writes = true;
        }
        for (const Procedure::Kept &kept : procedure->statements)
            procedure->writes = procedure->writes || !kept.readOnly;
    }

    return procedure;
}

db::Recordset EmbeddedServer::runProcedure(const QString &database, const QString &name,
                                           const QStringList &arguments, const QList<bool> &nulls)
{
    const QString canonical = database.isEmpty() ? QStringLiteral("QUINSET") : canonicalDatabase(database);
    // The name as the messages show it; made only for a message.
    const auto shownName = [&] { return (database.isEmpty() ? QString() : database + QStringLiteral("..")) + name; };
    Procedure *procedure = findProcedure(canonical, name, arguments);
    if (!procedure) {
        // A bare table or view name reads the whole table (of a database the server holds).
        if (arguments.isEmpty() && (database.isEmpty() || !canonical.isEmpty()))
            return readTable(database.isEmpty() ? QString() : canonical, name, shownName());
        throw db::Error(QStringLiteral("Could not find stored procedure '%1'.").arg(shownName()));
    }
    if (procedure->native)
        return procedure->native(*this, arguments);
    QVector<QVariant> values;
    procedure = preparedCall(procedure, arguments, nulls, shownName, values);

    std::optional<db::Recordset> result;
    auto run = [&]() {
        for (int index = 0;; ++index) {
            if (index >= procedure->statements.size()) {
                if (procedure->allPrepared)
                    break;
                prepareNext(*procedure, shownName());
                if (index >= procedure->statements.size())
                    break;
            }
            Procedure::Kept &kept = procedure->statements[index];
            bindValues(kept, values, shownName);
            auto rows = readRows(m_db.handle(), kept.stmt, &kept.columns, &kept.kinds, kept.lastRows);
            sqlite3_reset(kept.stmt);
            if (rows) {
                kept.lastRows = rows->recordCount();
                result = std::move(rows);
            }
        }
    };
    if (procedure->writes)
        m_transactions.inWrite(run);
    else
        run();
    m_transactions.checkOpen();
    return result ? *result : db::Recordset(QStringList(), {});
}

namespace {

// The rows of one read-only statement, stepped a piece at a time on a
// statement of its own, so that a call of the same procedure meanwhile
// cannot reset it. Its end (or its destruction) ends its read.
class StatementReader : public db::RowReader
{
public:
    StatementReader(sqlite3 *db, sqlite::Statement stmt, QStringList names, QVector<ColumnKind> kinds)
        : m_db(db), m_stmt(std::move(stmt)), m_names(std::move(names)), m_kinds(std::move(kinds))
    {
    }

    db::Recordset read(int count) override
    {
        if (!m_stmt)
            return db::Recordset::fromCells(m_names, {});
        bool done = false;
        db::Recordset piece = readSomeRows(m_db, m_stmt.get(), m_names, m_kinds, count, done);
        if (done)
            m_stmt = sqlite::Statement();
        return piece;
    }
    bool atEnd() const override { return !m_stmt; }

private:
    sqlite3 *m_db;
    sqlite::Statement m_stmt;
    QStringList m_names;
    QVector<ColumnKind> m_kinds;
};

} // namespace

std::unique_ptr<db::RowReader> EmbeddedServer::openReader(const QString &text)
{
    // A procedure whose answer is one statement that only reads is read in
    // pieces; anything else runs at once.
    const TokenList tokens(text);
    const auto call = isPlainStatement(tokens) ? std::nullopt : parseProcedureCall(tokens);
    if (!call)
        return db::Connection::openReader(text);
    const WaitEnds waited(m_transactions);
    m_transactions.checkOpen();
    const QString canonical = call->database.isEmpty() ? QStringLiteral("QUINSET") : canonicalDatabase(call->database);
    const auto shownName = [&] {
        return (call->database.isEmpty() ? QString() : call->database + QStringLiteral("..")) + call->procedure;
    };
    Procedure *procedure = findProcedure(canonical, call->procedure, call->arguments);
    if (!procedure || procedure->native)
        return db::Connection::openReader(text);
    QVector<QVariant> values;
    procedure = preparedCall(procedure, call->arguments, call->nullArguments, shownName, values);
    if (!procedure->allPrepared || procedure->writes || procedure->statements.size() != 1)
        return db::Connection::openReader(text);
    const Procedure::Kept &kept = procedure->statements.constFirst();
    Procedure::Kept own = kept;
    own.stmt = nullptr;
    sqlite::Statement stmt = prepared(m_db.handle(), QByteArray(sqlite3_sql(kept.stmt)));
    own.stmt = stmt.get();
    bindValues(own, values, shownName);
    return std::make_unique<StatementReader>(m_db.handle(), std::move(stmt), kept.columns, kept.kinds);
}

void EmbeddedServer::inWriteTransaction(const std::function<void()> &work)
{
    m_transactions.inWrite(work);
}

void EmbeddedServer::beginTrans()
{
    m_transactions.begin();
}

void EmbeddedServer::commitTrans()
{
    m_transactions.commit();
}

void EmbeddedServer::rollbackTrans()
{
    m_transactions.rollback();
}

QString EmbeddedServer::executeWithOutput(const QString &procedure, const QString &parameter, int size)
{
    const WaitEnds waited(m_transactions);
    m_transactions.checkOpen();
    const auto call = parseProcedureCall(procedure);
    if (!call)
        throw db::Error(QStringLiteral("The server could not understand the statement: %1").arg(statementForMessage(procedure)));
    const db::Recordset rows = runProcedure(call->database, call->procedure, call->arguments, call->nullArguments);
    QString name = parameter;
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    const QString shown = statementForMessage(procedure);
    if (rows.eof() || !rows.hasField(name))
        throw db::Error(QStringLiteral("Procedure '%1' did not answer %2.").arg(shown, parameter));
    const QString value = rows.field(name).toString();
    if (value.size() > size)
        throw db::Error(QStringLiteral("Procedure '%1' answered %2 longer than %3 characters.").arg(shown, parameter).arg(size));
    return value;
}

db::Recordset EmbeddedServer::query(const QString &sql, const QVariantList &values)
{
    const WaitEnds waited(m_transactions);
    m_transactions.checkOpen();
    sqlite::Statement stmt = prepared(m_db.handle(), forEngine(sql).toUtf8());
    if (!stmt)
        return db::Recordset(QStringList(), {});
    for (int i = 0; i < values.size(); ++i)
        stmt.bind(i + 1, values.at(i));
    std::optional<db::Recordset> rows;
    auto run = [&]() { rows = readRows(m_db.handle(), stmt.get()); };
    // A change is a save like any other, counted in the database's stamp;
    // the engine's upkeep, which no transaction may hold, runs as it is.
    if (sqlite3_stmt_readonly(stmt.get()) || isUpkeep(stmt.get()))
        run();
    else
        m_transactions.inWrite(run);
    return rows ? *rows : db::Recordset(QStringList(), {});
}

} // namespace server
