#pragma once

#include "server/LogCheck.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <memory>

namespace login {

// How far the check of a database file with the log a stop without closing
// left has come: shown once the check has taken a second, with a Cancel
// button that stops it (nothing written).
class CheckProgressDialog
{
public:
    CheckProgressDialog(const QString &file, QWidget *parent);
    ~CheckProgressDialog();

    server::CheckProgress progress();
    void close();

private:
    bool shown(int permille);

    QString m_file;
    QPointer<QWidget> m_parent;
    QElapsedTimer m_since;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace login
