/*
 * Setting a code runs the subclass's look-up statement with that code, then lets the subclass read
 * its names from the row or clear them.
 */
#include "registration/CodeReference.h"

#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

namespace registration {

void CodeReference::setCode(const QString &newCode)
{
    // Setting the same code again runs no query.
    if (newCode == m_code)
        return;
    m_code = newCode;
    if (vb::Trim(newCode).isEmpty()) {
        reset();
        return;
    }
    try {
        m_records = Globals::connection().execute(db::statement(m_pattern, newCode));
        // A result that is both BOF and EOF means not found, which clears both the code and the
        // names.
        if (m_records.bof() && m_records.eof())
            reset();
        else
            readNames(m_records);
    } catch (const platform::Error &e) {
        platform::MsgBox(e.description(), platform::vbOKOnly);
    }
}

void CodeReference::reset()
{
    m_code.clear();
    clearNames();
}

} // namespace registration
