#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace server {

// The suite's databases live in one file, each database's tables, indexes
// and triggers under its own prefix ("Patient_Data__tbMaster"), so that a
// save across databases commits whole or not at all. This map knows which
// names each database holds.
class NameMap
{
public:
    // The databases in the order a bare name is looked up.
    static const QStringList &databases();
    // The canonical name of a database written in any letter case; empty for none of ours.
    static QString canonicalDatabase(const QString &name);
    static QString physical(const QString &database, const QString &name);
    // The database and name of a physical name; an empty database when it has no prefix of ours.
    static std::pair<QString, QString> split(const QString &physicalName);
    // An engine message with the prefixes taken off the names it mentions.
    static QString readable(QString message);

    void clear() { m_names.clear(); }
    void addPhysical(const QString &physicalName);
    void add(const QString &database, const QString &name);
    bool holds(const QString &database, const QString &name) const;
    // The database holding a name: home first, then the others in order; empty for none.
    QString holder(const QString &name, const QString &home = {}) const;

private:
    QHash<QString, QSet<QString>> m_names; // database -> names in lower case
};

} // namespace server
