/*
 * Opens the single shared instance of each report date dialog, writing ReportType before showModal
 * because its Form_Load reads it.
 */
#include "reports/ReportWindows.h"

#include "reports/frmReportDate.h"
#include "reports/frmReportDateRange.h"

namespace reports {

void showReportDateRange(const QString &reportType)
{
    auto &dialog = platform::Forms::instance<frmReportDateRange>();
    dialog.setReportType(reportType);
    dialog.showModal();
}

void showReportDate(const QString &reportType)
{
    auto &dialog = platform::Forms::instance<frmReportDate>();
    dialog.setReportType(reportType);
    dialog.showModal();
}

} // namespace reports
