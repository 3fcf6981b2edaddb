#pragma once

#include <QString>

// The report date dialogs as the main menu opens them: ReportType written
// first, then the dialog shown modally.
namespace reports {

void showReportDateRange(const QString &reportType);
void showReportDate(const QString &reportType);

} // namespace reports
