#pragma once

#include "reportengine/Report.h"

#include <memory>

namespace reportengine {

// Opens report files; the opened reports read their tables through the
// connections that the provider answers.
class Application
{
public:
    explicit Application(ConnectionProvider provider);

    // Opens the file at path. Paths may be written with backslashes, as the
    // callers join the application folder and the file name. The file is read
    // whole, so the report works on its own copy. Throws reportengine::Error
    // when the file is missing or not a valid report.
    std::shared_ptr<Report> OpenReport(const QString &path, int openMethod = 0);

    // The shared stylesheet of the report files in folder (Report.css); empty when there is none.
    static QString sharedStyleSheet(const QString &folder);

private:
    std::shared_ptr<const ConnectionProvider> m_provider;
};

} // namespace reportengine
