/*
 * Sets up the shared exam request window for further exams. The posting window's doctor is
 * reported as the requester.
 */
#include "charges/frmOtherRequest.h"

#include <QString>

frmOtherRequest::frmOtherRequest()
    : ExamRequestWindow({"frmOtherRequest", QStringLiteral("Other Request"), QStringLiteral("General Information"),
                         QStringLiteral("Additional Exams"), true})
{
}

QString frmOtherRequest::requestingDoctor() const
{
    return RequestDoctor;
}
