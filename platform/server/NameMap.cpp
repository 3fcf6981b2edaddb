/*
 * Maps a database's objects, which all live in one file under a "<database>__" prefix, to and from
 * that prefixed physical name, and records which names each database holds. The static helpers
 * build, split and strip prefixes using the fixed database list. An instance is filled through
 * addPhysical or add, usually after clear, and answers holds and holder. Stored names are lowered,
 * so lookups ignore letter case.
 */
#include "server/NameMap.h"

namespace server {

namespace {
const QString separator = QStringLiteral("__");
}

const QStringList &NameMap::databases()
{
    // The order matters: split tries the prefixes in this order, and holder searches the databases
    // in this order after home.
    static const QStringList names{QStringLiteral("QUINSET"), QStringLiteral("Patient_Data"),
                                   QStringLiteral("BUILD_FILE"), QStringLiteral("STATION"),
                                   QStringLiteral("billing")};
    return names;
}

QString NameMap::canonicalDatabase(const QString &name)
{
    // Most calls write the name as it is kept: an exact match first.
    for (const QString &database : databases()) {
        if (database == name)
            return database;
    }
    // Only when no exact match exists. The stored spelling is returned, so "patient_data" gives
    // "Patient_Data".
    for (const QString &database : databases()) {
        if (database.compare(name, Qt::CaseInsensitive) == 0)
            return database;
    }
    return {};
}

QString NameMap::physical(const QString &database, const QString &name)
{
    return database + separator + name;
}

std::pair<QString, QString> NameMap::split(const QString &physicalName)
{
    for (const QString &database : databases()) {
        // The size test requires at least one character after the separator, so "STATION__" alone
        // is not split. The prefix matches in any case, but the separator must match exactly.
        // "patient_data__tbMaster" gives {"Patient_Data", "tbMaster"}.
        if (physicalName.size() > database.size() + separator.size()
            && physicalName.startsWith(database, Qt::CaseInsensitive)
            && QStringView(physicalName).mid(database.size(), separator.size()) == separator)
            return {database, physicalName.mid(database.size() + separator.size())};
    }
    return {};
}

QString NameMap::readable(QString message)
{
    // QString::replace is case-sensitive here, so only prefixes spelled as in databases() are
    // removed.
    for (const QString &database : databases())
        message.replace(database + separator, QString());
    return message;
}

void NameMap::addPhysical(const QString &physicalName)
{
    const auto [database, name] = split(physicalName);
    // Names without one of these prefixes, such as the engine's own tables, are not recorded.
    if (!database.isEmpty())
        add(database, name);
}

void NameMap::add(const QString &database, const QString &name)
{
    // Lowering on insert lets holds and holder compare in any case; duplicates collapse in the
    // set.
    m_names[database].insert(name.toLower());
}

bool NameMap::holds(const QString &database, const QString &name) const
{
    const auto found = m_names.constFind(database);
    return found != m_names.constEnd() && found->contains(name.toLower());
}

QString NameMap::holder(const QString &name, const QString &home) const
{
    if (m_names.isEmpty())
        return {};
    const QString lower = name.toLower();
    // Home is checked first even if it is not in databases(); the others follow in list order.
    if (!home.isEmpty() && m_names.value(home).contains(lower))
        return home;
    for (const QString &database : databases()) {
        if (m_names.value(database).contains(lower))
            return database;
    }
    return {};
}

} // namespace server
