/*
 * Formats a doctor's name from the three name fields that the look-up fills, and supplies the read
 * and clear steps that CodeReference calls.
 */
#include "registration/clsDoctor.h"

#include "runtime/Runtime.h"

QString clsDoctor::CompleteName() const
{
    // Last and first names are trimmed, the middle name is not. For example, last " X ", first "Y"
    // and middle " Z" give "X, Y,  Z".
    QString name = vb::Trim(m_lastName) + QStringLiteral(", ") + vb::Trim(m_firstName);
    if (!vb::Trim(m_middleName).isEmpty())
        name += QStringLiteral(", ") + m_middleName;
    return name;
}

void clsDoctor::clearNames()
{
    m_lastName.clear();
    m_firstName.clear();
    m_middleName.clear();
}

void clsDoctor::readNames(const db::Recordset &row)
{
    m_lastName = row.text(QStringLiteral("LastName"));
    m_firstName = row.text(QStringLiteral("FirstName"));
    m_middleName = row.text(QStringLiteral("MiddleName"));
}
