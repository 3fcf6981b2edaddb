#pragma once

#include <QApplication>

namespace platform {

// Reports an error that no routine trapped in a message box and keeps the
// program running.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows an unexpected error's description (critical icon).
void reportUnexpectedError(const QString &description);

} // namespace platform
