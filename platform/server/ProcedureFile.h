#pragma once

#include "db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

struct sqlite3_stmt;

namespace server {

class EmbeddedServer;
enum class ColumnKind : unsigned char;

// A procedure written in C++ where SQL alone cannot do it; gets the call's
// arguments in order and answers its rows.
using NativeProcedure = std::function<db::Recordset(EmbeddedServer &server, const QStringList &arguments)>;

struct Parameter
{
    QString name;     // without the @
    QString type;
    int width = -1;   // -1: no width
    bool output = false;
    bool hasDefault = false;
    QString defaultValue;
    bool defaultIsNull = false;
};

// A procedure file read once, its statements prepared on first use and kept.
// The file is
//     -- what it does
//     @First varchar(10),
//     @Second varchar(50) = ''
//     AS
//     SELECT ... WHERE x = @First;
// A parameter marked OUTPUT is not passed; the body's last SELECT answers it
// as a column of that name. A body may choose between two sets of statements:
//     IF <condition over the parameters>
//         SELECT ...;
//     ELSE
//         SELECT ...;
// runs the statements up to ELSE when the condition holds (NULL does not
// hold), else those after it (none without an ELSE); the ELSE branch may be
// an IF again (ELSE IF), the first branch may not.
struct Procedure
{
    QString database;
    QString name;
    QList<Parameter> parameters;
    QString body; // as the engine runs it: names under their database's prefix
    NativeProcedure native;

    // Kept statements, in order, and what each needs.
    struct Kept
    {
        sqlite3_stmt *stmt = nullptr;
        QVector<int> bindings; // per ? of the statement: the parameter behind it
        QStringList columns;
        QVector<ColumnKind> kinds; // how each column's values are read
        qsizetype lastRows = 0;    // rows its last run answered
        bool readOnly = true;
    };
    QList<Kept> statements;
    // A body that chooses: its condition, kept once prepared, and its branches.
    QString condition;
    Kept test;
    std::shared_ptr<Procedure> whenTrue, whenFalse;
    QByteArray bodyUtf8;
    int preparedBytes = 0;   // how much of bodyUtf8 the kept statements cover
    bool allPrepared = false;
    bool writes = false;     // known once all statements are prepared

    Procedure() = default;
    Procedure(const Procedure &) = delete;
    Procedure &operator=(const Procedure &) = delete;
    ~Procedure();

    int inputCount() const;
    int requiredCount() const;
    bool chooses() const { return whenTrue != nullptr; }
};

// Reads a procedure file's parameters and body; throws when the header
// cannot be read.
std::shared_ptr<Procedure> parseProcedureFile(const QString &database, const QString &name, const QString &text);

// Splits a body that begins with IF into its condition and branches (each
// branch split again), then passes the condition and every branch's body
// through forEngine (the names as the engine knows them). Throws when an IF
// has no statement to run.
void prepareBodies(Procedure &procedure, const std::function<QString(const QString &)> &forEngine);

} // namespace server
