#include "controls/BusyPointer.h"

#include <QApplication>

namespace platform {

BusyPointer::BusyPointer()
{
    // A console tool has no pointer to change.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_shown = true;
    }
}

BusyPointer::~BusyPointer()
{
    if (m_shown && QCoreApplication::instance())
        QApplication::restoreOverrideCursor();
}

} // namespace platform
