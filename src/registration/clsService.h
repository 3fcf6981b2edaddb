#pragma once

#include "registration/CodeReference.h"

// A hospital service of a visit, named from its stored code.
class clsService : public registration::CodeReference
{
public:
    clsService() : CodeReference(QStringLiteral("Patient_Data..sp_Adm_LoadService %1")) {}

    QString ServiceName() const { return m_service; }

protected:
    void clearNames() override { m_service.clear(); }
    void readNames(const db::Recordset &row) override { m_service = row.text(QStringLiteral("Service")); }

private:
    QString m_service;
};
