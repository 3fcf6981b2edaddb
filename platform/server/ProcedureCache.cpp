/*
 * Finds a procedure by database and name, trying four sources in order. These are the
 * exact-spelling cache, the lowered-key cache, the process-wide native registry and the .sql
 * resource files under the database's folder. m_procedures owns each Procedure through shared_ptr,
 * and m_asWritten holds raw pointers into them, so the two are cleared together. A file procedure
 * is parsed and its bodies rewritten through the NameMap once, then reused.
 */
#include "server/ProcedureCache.h"

#include "db/Error.h"
#include "server/GeneralResultView.h"
#include "server/NameMap.h"
#include "server/StatementParser.h"

#include <QDir>
#include <QFile>
#include <cctype>

namespace server {

namespace {

// Declared ahead because builtInProcedures builds its keys before the definition below.
QString key(const QString &database, const QString &name);

// The procedures of the server's own written in C++, there from the start.
QHash<QString, NativeProcedure> builtInProcedures()
{
    QHash<QString, NativeProcedure> procedures;
    procedures.insert(key(QStringLiteral("QUINSET"), QStringLiteral("spQns_ViewResult_0")), viewGeneralResult);
    return procedures;
}

QHash<QString, NativeProcedure> &nativeProcedures()
{
    // Built on first use; registerNative adds to this same process-wide table.
    static QHash<QString, NativeProcedure> registry = builtInProcedures();
    return registry;
}

// Names are ASCII identifiers, so a plain ASCII lowering does; it runs on every call.
QString key(const QString &database, const QString &name)
{
    // For example, ("QUINSET", "spQns_ViewResult_0") gives "quinset.spqns_viewresult_0". At the
    // first non-ASCII character, the whole string is lowered by toLower instead.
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

} // namespace

void ProcedureCache::registerNative(const QString &database, const QString &name, NativeProcedure procedure)
{
    // An unknown database canonicalises to empty, giving a key that starts with ".".
    nativeProcedures().insert(key(NameMap::canonicalDatabase(database), name), std::move(procedure));
}

Procedure *ProcedureCache::find(const QString &database, const QString &name)
{
    // A hit skips building the lowered key. The pointer stays valid while m_procedures holds its
    // shared_ptr.
    if (Procedure *known = m_asWritten.value({database, name}))
        return known;
    Procedure *found = findByKey(database, name);
    // Only successes are remembered; a name that is not found is searched again on every call.
    if (found)
        m_asWritten.insert({database, name}, found);
    return found;
}

Procedure *ProcedureCache::findByKey(const QString &database, const QString &name)
{
    const QString k = key(database, name);
    if (auto found = m_procedures.value(k))
        return found.get();
    // A native procedure gets a Procedure record on first use, stored under the key. It takes the
    // database and name as the first caller spelled them.
    if (auto native = nativeProcedures().value(k)) {
        auto procedure = std::make_shared<Procedure>();
        procedure->database = database;
        procedure->name = name;
        procedure->native = native;
        m_procedures.insert(k, procedure);
        return procedure.get();
    }
    // File names are matched without regard to case, as the server matches names.
    const QString folder = QStringLiteral(":/server/%1/procedures").arg(database);
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        // chopped(4) drops ".sql". The first matching file in entryList order wins, and its file
        // name becomes the procedure's name.
        if (file.chopped(4).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QFile source(folder + QLatin1Char('/') + file);
        if (!source.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("Cannot read %1").arg(source.fileName()));
        auto procedure = parseProcedureFile(database, file.chopped(4), QString::fromUtf8(source.readAll()));
        // Names are rewritten with the connection's NameMap at load time, so they reflect the
        // names known when the file is first read.
        prepareBodies(*procedure, [&](const QString &body) { return rewriteStatement(body, m_names, database); });
        m_procedures.insert(k, procedure);
        return procedure.get();
    }
    return nullptr;
}

} // namespace server
