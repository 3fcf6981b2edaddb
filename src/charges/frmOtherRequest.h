#pragma once

#include "charges/ExamRequestWindow.h"

// Further examinations for a patient whose package is being posted.
class frmOtherRequest : public ExamRequestWindow
{
    Q_OBJECT
public:
    frmOtherRequest();
    // The posting window's doctor (its txtDoctorID), written by the opener.
    QString RequestDoctor;

protected:
    QString requestingDoctor() const override;
};
