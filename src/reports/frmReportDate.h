#pragma once

#include "reports/ReportDateForm.h"

class QLabel;

// Asks for the date of the daily registration census and the daily
// transaction report.
class frmReportDate : public ReportDateForm
{
    Q_OBJECT
public:
    frmReportDate();

    QLabel *lblReportDate;
    platform::DatePicker *dtpReportDate;

protected:
    void Form_Load() override;
    void cmdOptions_Click(int Index) override;
};
