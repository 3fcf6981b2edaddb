#pragma once

#include "db/Connection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;

namespace server {

class EmbeddedServer;
struct Procedure;

// A procedure written in C++ where SQL alone cannot do it; gets the call's
// arguments in order and answers its rows.
using NativeProcedure = std::function<db::Recordset(EmbeddedServer &server, const QStringList &arguments)>;

// The stand-in for the clinic's SQL Server on one workstation: one SQLite file
// per database of the suite, attached under its name, answering the statement
// texts that the program sends.
//
// Procedure calls run platform/server/<Db>/procedures/<name>.sql (compiled in
// as resources) with the arguments bound as parameters. A procedure file is
//     -- what it does
//     @First varchar(10),
//     @Second varchar(50) = ''
//     AS
//     SELECT ... WHERE x = @First;
// A parameter marked OUTPUT is not passed; the body's last SELECT answers it
// as a column of that name. A procedure whose columns depend on its first
// argument may be kept as one file per value instead: a call of <name> with
// no <name>.sql runs <name>_<first argument>.sql (spQns_ViewResult_0.sql). Plain statements have Db..t and Db.dbo.t
// rewritten to Db.t and run as they stand, one statement per text.
class EmbeddedServer : public db::Connection
{
public:
    // Opens (creating where needed) the databases in folder.
    explicit EmbeddedServer(const QString &folder);
    ~EmbeddedServer() override;

    static const QStringList &databaseNames();
    // The canonical name (QUINSET, Patient_Data, ...) of a database written in any letter case.
    static QString canonicalDatabase(const QString &name);
    // The file that holds a database in folder.
    static QString databaseFile(const QString &folder, const QString &database);

    static void registerProcedure(const QString &database, const QString &name, NativeProcedure procedure);

    db::Recordset execute(const QString &text) override;
    void beginTrans() override;
    void commitTrans() override;
    void rollbackTrans() override;
    QString executeWithOutput(const QString &procedure, const QString &parameter, int size) override;

    // A parameterised statement of the server's own (values bound in order to ?).
    db::Recordset query(const QString &sql, const QVariantList &values = {});
    // Runs statements inside one write transaction (or a savepoint inside an open one).
    void inWriteTransaction(const std::function<void()> &work);

    sqlite3 *handle() const { return m_db; }
    QString folder() const { return m_folder; }

private:
    db::Recordset runProcedure(const QString &database, const QString &name, const QStringList &arguments,
                               const QList<bool> &nulls);
    Procedure *findProcedure(const QString &database, const QString &name);
    void exec(const QString &sql);

    QString m_folder;
    sqlite3 *m_db = nullptr;
    int m_transactionDepth = 0;
    int m_savepoint = 0;
    QHash<QString, std::shared_ptr<Procedure>> m_procedures;
};

} // namespace server
