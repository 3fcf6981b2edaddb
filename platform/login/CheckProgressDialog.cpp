/*
 * Shows how far a database check has come through the callback that progress() returns. The first
 * call starts a timer, and no window appears until a second has passed, so a short check shows
 * nothing. After that, each call sets the bar in thousandths, lets pending events run, and returns
 * false once Cancel has been pressed. close() destroys the window. The callback captures this, so
 * the object must outlive the check that calls it.
 */
#include "login/CheckProgressDialog.h"

#include "controls/MsgBox.h"

#include <QCoreApplication>

namespace login {

CheckProgressDialog::CheckProgressDialog(const QString &file, QWidget *parent) : m_file(file), m_parent(parent) {}

CheckProgressDialog::~CheckProgressDialog() = default;

server::CheckProgress CheckProgressDialog::progress()
{
    return [this](int permille) { return shown(permille); };
}

void CheckProgressDialog::close()
{
    m_dialog.reset();
}

bool CheckProgressDialog::shown(int permille)
{
    if (!m_since.isValid())
        m_since.start();
    // Until a second has passed, calls return true with nothing shown; the range 0..1000 matches
    // permille, so 250 fills a quarter of the bar.
    if (!m_dialog && m_since.elapsed() >= 1000) {
        m_dialog = std::make_unique<QProgressDialog>(
            QStringLiteral("Checking the database \"%1\" with the log that lies beside it: a workstation stopped "
                           "without closing it.")
                .arg(m_file),
            QStringLiteral("Cancel"), 0, 1000, m_parent);
        m_dialog->setObjectName(QStringLiteral("dlgCheckProgress"));
        m_dialog->setWindowTitle(platform::applicationTitle());
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // The one-second wait has already been taken here, so the dialog shows at once; with auto
        // reset and close off, reaching 1000 neither resets nor hides it.
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->show();
    }
    if (!m_dialog)
        return true;
    m_dialog->setValue(permille);
    // Without this, the window would not repaint and a click on Cancel would not be delivered
    // while the check runs.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

} // namespace login
