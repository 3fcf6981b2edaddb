#pragma once

#include "reports/ReportDateForm.h"

class QLabel;
class QRadioButton;

// Asks for the begin and end dates (and, for the daily transactions, in- or
// out-patients) of the daily transaction and census reports.
class frmReportDateRange : public ReportDateForm
{
    Q_OBJECT
public:
    frmReportDateRange();

    QLabel *lblBeginDate;
    platform::DatePicker *dtpReportDate;
    QLabel *lblEndDate;
    platform::DatePicker *dtpEndDate;
    QRadioButton *optIn;
    QRadioButton *optOut;

protected:
    void Form_Load() override;
    void cmdOptions_Click(int Index) override;
};
