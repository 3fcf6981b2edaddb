/*
 * Sets up the shared exam request window for out-patients: different captions and false as the
 * last setting.
 */
#include "charges/frmOutRequest.h"

#include <QString>

frmOutRequest::frmOutRequest()
    : ExamRequestWindow({"frmOutRequest", QStringLiteral("Out-Patient Request Entry"),
                         QStringLiteral("Out-Patient Information"), QStringLiteral("Requested Exams"), false})
{
}
