#pragma once

#include "charges/ExamRequestWindow.h"

// Examinations requested for an out-patient; no requesting doctor.
class frmOutRequest : public ExamRequestWindow
{
    Q_OBJECT
public:
    frmOutRequest();

protected:
    QString requestingDoctor() const override { return QString(); }
};
