#pragma once

#include "db/Connection.h"

#include <QString>

namespace codesearch {

// The suite's code-search component: pick lists of reference records and
// look-up of a record by its code.
class clsCodeSearch
{
public:
    void setMTS_Server(const QString &server) { m_mtsServer = server; }
    void setSearchMode(bool mode) { m_searchMode = mode; }
    void Initialize_Classes() {}
    void setConnection(db::Connection *connection) { m_connection = connection; }
    void setCompanyName(const QString &name) { m_companyName = name; }
    QString CompanyName() const { return m_companyName; }

private:
    QString m_mtsServer;
    bool m_searchMode = false;
    db::Connection *m_connection = nullptr;
    QString m_companyName;
};

} // namespace codesearch
