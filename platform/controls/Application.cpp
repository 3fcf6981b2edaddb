#include "controls/Application.h"

#include "controls/MsgBox.h"

#include <QFont>
#include <exception>

namespace platform {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Velmora"));
    setOrganizationName(QStringLiteral("Corvanta"));
    // The windows name Windows' fonts; fonts-liberation2 answers Arial, Courier
    // New and Times New Roman with their metrics. MS Sans Serif has no free
    // counterpart: Arial's metrics are its nearest, and every machine then
    // draws it alike rather than with whatever sans-serif font it has.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
}

void reportUnexpectedError(const QString &description)
{
    MsgBox(description, vbCritical);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnexpectedError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportUnexpectedError(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

} // namespace platform
