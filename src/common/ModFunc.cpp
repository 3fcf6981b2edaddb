#include "common/ModFunc.h"

#include "app/globals/Globals.h"
#include "db/Connection.h"
#include "runtime/Runtime.h"

namespace ModFunc {

void RefreshServerDate()
{
    try {
        if (Globals::CurrentUser) {
            db::Recordset rs = Globals::connection().execute(
                QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo"));
            if (!rs.eof()) {
                Globals::ServerDate = vb::CDate(rs.field(QStringLiteral("CurDate")));
                return;
            }
        }
    } catch (...) {
        // Any failure falls back to the workstation's date, never to a message.
    }
    Globals::ServerDate = QDateTime(vb::Date(), QTime(0, 0));
}

} // namespace ModFunc
