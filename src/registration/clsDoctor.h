#pragma once

#include "registration/CodeReference.h"

// An attending doctor of a visit, named from his stored code.
class clsDoctor : public registration::CodeReference
{
public:
    clsDoctor() : CodeReference(QStringLiteral("Patient_Data..sp_Adm_LoadDoctor %1")) {}

    // "LAST, FIRST" and ", MIDDLE" when there is a middle name (kept with its own blanks).
    QString CompleteName() const;

protected:
    void clearNames() override;
    void readNames(const db::Recordset &row) override;

private:
    QString m_lastName;
    QString m_firstName;
    QString m_middleName;
};
