#pragma once

#include "server/ProcedureFile.h"

#include <QHash>
#include <memory>

namespace server {

class NameMap;

// The procedures a connection has used, each read from its file (or found
// among the native ones) once, its prepared statements kept with it.
class ProcedureCache
{
public:
    explicit ProcedureCache(const NameMap &names) : m_names(names) {}

    static void registerNative(const QString &database, const QString &name, NativeProcedure procedure);

    // The procedure of a database (canonical name), matched without regard
    // to case; nullptr when there is none.
    Procedure *find(const QString &database, const QString &name);
    void clear()
    {
        m_asWritten.clear();
        m_procedures.clear();
    }

private:
    Procedure *findByKey(const QString &database, const QString &name);

    const NameMap &m_names;
    QHash<QString, std::shared_ptr<Procedure>> m_procedures;
    // The names as the calls write them, found before: a call looks up its
    // procedure without lowering its names again.
    QHash<std::pair<QString, QString>, Procedure *> m_asWritten;
};

} // namespace server
