/*
 * Opens report files. The path's backslashes become slashes, and the file is read whole as UTF-8
 * and parsed. The stylesheet is taken from Report.css in the same folder. The Report is built with
 * the connection provider that every report opened here shares. A missing or unopenable file
 * throws Error.
 */
#include "reportengine/Application.h"

#include "reportengine/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reportengine {

// The provider is moved into one shared pointer, which each opened report then holds.
Application::Application(ConnectionProvider provider)
    : m_provider(std::make_shared<const ConnectionProvider>(std::move(provider)))
{
}

std::shared_ptr<Report> Application::OpenReport(const QString &path, int openMethod)
{
    Q_UNUSED(openMethod); // the file is always read into memory, which is the temporary copy
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(local);
    if (!info.isFile())
        throw Error(QStringLiteral("The report file \"%1\" was not found.").arg(QDir::toNativeSeparators(local)));
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report file \"%1\" cannot be opened: %2").arg(local, file.errorString()));
    const QString text = QString::fromUtf8(file.readAll());
    ReportDefinition definition = ReportDefinition::parse(text, info.fileName());
    // The stylesheet is read from the file's folder on each open, so a change to Report.css shows
    // in the next report opened.
    definition.styleSheet = sharedStyleSheet(info.absolutePath());
    return std::make_shared<Report>(std::move(definition), m_provider);
}

QString Application::sharedStyleSheet(const QString &folder)
{
    // Every report file of the folder takes its look from this one file.
    QFile file(QDir(folder).filePath(QStringLiteral("Report.css")));
    // A missing or unreadable Report.css is not an error: the report just gets an empty
    // stylesheet.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace reportengine
