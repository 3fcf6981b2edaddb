/*
 * Sets up the application: its names, the two application-wide key and text behaviours, and a
 * notify() that catches any exception escaping an event handler. notify() shows the exception in a
 * critical message box and answers the event as not handled, so the event loop runs on.
 */
#include "controls/Application.h"

#include "controls/AltKeys.h"
#include "controls/MsgBox.h"
#include "controls/TextStart.h"

#include <exception>

namespace platform {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Velmora"));
    setOrganizationName(QStringLiteral("Corvanta"));
    showFilledTextsFromTheirStart(*this);
    keepAltKeysFromTyping(*this);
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
