#pragma once

#include "db/Connection.h"
#include "server/LogCheck.h"
#include "server/NameMap.h"
#include "server/ProcedureCache.h"
#include "server/Sqlite.h"
#include "server/Transactions.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace server {

// The stand-in for the clinic's SQL Server on one workstation: the suite's
// databases in one SQLite file, each database's names under its own prefix,
// answering the statement texts that the program sends. A save across
// databases is one transaction of one file: whole or absent, also when the
// program is killed.
//
// Procedure calls run platform/server/<Db>/procedures/<name>.sql (compiled in
// as resources) with the arguments bound as parameters (see ProcedureFile.h).
// A procedure whose columns depend on its first argument may be kept as one
// file per value instead: a call of <name> with no <name>.sql runs
// <name>_<first argument>.sql (spQns_ViewResult_1.sql).
// Plain statements run one per text, their database-qualified names mapped
// (see rewriteStatement).
class EmbeddedServer : public db::Connection
{
public:
    // What the one who starts a workstation gives a start that finds the log
    // of a stop without closing (see settleLogLeftByStop).
    struct Opening
    {
        // Told how far the check of the file with that log has come.
        CheckProgress progress;
        // The state of a log to open the file without (LogNotApplied::state).
        QStringList keepLog;
    };

    // Opens (creating where needed) the databases in folder.
    explicit EmbeddedServer(const QString &folder, const Opening &opening = {});
    ~EmbeddedServer() override;

    static const QStringList &databaseNames() { return NameMap::databases(); }
    // The canonical name (QUINSET, Patient_Data, ...) of a database written in any letter case.
    static QString canonicalDatabase(const QString &name) { return NameMap::canonicalDatabase(name); }
    // The one file that holds every database of folder.
    static QString databaseFile(const QString &folder);
    static QString databaseFile(const QString &folder, const QString &) { return databaseFile(folder); }
    // The marker file on which workstations waiting to write hold their locks (see WaitingWriters).
    static QString writersMarker(const QString &folder) { return databaseFile(folder) + QStringLiteral("-writers"); }

    static void registerProcedure(const QString &database, const QString &name, NativeProcedure procedure)
    {
        ProcedureCache::registerNative(database, name, std::move(procedure));
    }

    db::Recordset execute(const QString &text) override;
    std::unique_ptr<db::RowReader> openReader(const QString &text) override;
    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override;

    // A parameterised statement of the server's own (values bound in order
    // to ?); its names are mapped as a plain statement's are.
    db::Recordset query(const QString &sql, const QVariantList &values = {});
    // Runs statements inside one write transaction (or a savepoint inside an open one).
    void inWriteTransaction(const std::function<void()> &work);
    // A statement or script as the engine runs it; home: the database of its bare names.
    QString forEngine(const QString &statement, const QString &home = {}) const;

    sqlite3 *handle() const { return m_db.handle(); }
    QString folder() const { return m_folder; }

private:
    db::Recordset runPlain(const QString &text);
    Procedure *findProcedure(const QString &canonical, const QString &name, const QStringList &arguments);
    // The procedure's branch for the call's values, its statements prepared;
    // values: the call's, one per declared parameter.
    Procedure *preparedCall(Procedure *procedure, const QStringList &arguments, const QList<bool> &nulls,
                            const std::function<QString()> &shownName, QVector<QVariant> &values);
    db::Recordset runProcedure(const QString &database, const QString &name, const QStringList &arguments,
                               const QList<bool> &nulls);
    db::Recordset readTable(const QString &database, const QString &name, const QString &shown);
    void prepareNext(Procedure &procedure, const QString &shown);
    // The branch a choosing procedure runs for these values.
    Procedure *chosenBranch(Procedure &procedure, const QVector<QVariant> &values);
    static int busyWait(void *self, int count);
    // Gives the file its identity and count where it has none yet; noted:
    // the note names its identity already.
    void stampFile(bool noted);

    QString m_folder;
    sqlite::Database m_db;
    NameMap m_names;
    ProcedureCache m_procedures{m_names};
    Transactions m_transactions;
    QElapsedTimer m_busySince;
};

} // namespace server
