/*
 * Registers openers for the two report date windows by form name; each opener takes the report
 * type from the property writes it is handed and passes it to the matching report function.
 */
#include "app/AreaWindows.h"

#include "app/WindowOpener.h"
#include "reports/ReportWindows.h"

namespace app {

namespace {

// When several ReportType writes are present the last one wins; with none the type stays empty.
QString reportType(const QList<PropertyWrite> &properties)
{
    QString type;
    for (const PropertyWrite &write : properties) {
        if (write.name == QLatin1String("ReportType"))
            type = write.value.toString();
    }
    return type;
}

} // namespace

void registerAreaWindows()
{
    setWindowOpener(QStringLiteral("frmReportDateRange"),
                    [](const QList<PropertyWrite> &properties) { reports::showReportDateRange(reportType(properties)); });
    setWindowOpener(QStringLiteral("frmReportDate"),
                    [](const QList<PropertyWrite> &properties) { reports::showReportDate(reportType(properties)); });
}

} // namespace app
