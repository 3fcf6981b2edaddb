#include "controls/TabControl.h"

namespace platform {

TabControl::TabControl(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = m_current;
        m_current = index;
        // Adding the first page makes it current; nothing was left.
        if (previous >= 0 && previous != index)
            emit Click(previous);
    });
}

} // namespace platform
