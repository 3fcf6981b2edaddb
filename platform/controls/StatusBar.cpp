/*
 * Keeps each added panel as a sunken label in m_panels, in the order added. The system's panel
 * numbers count from 1, so panel n is m_panels[n - 1]; a number outside the list reads as an empty
 * text and is ignored on write.
 */
#include "controls/StatusBar.h"

namespace platform {

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void StatusBar::addPanel(const QString &text, int widthTwips, bool stretch)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // At 15 twips to a pixel, a 1500-twip panel gets a 100-pixel minimum width.
    label->setMinimumWidth(widthTwips / 15);
    addPermanentWidget(label, stretch ? 1 : 0);
    m_panels << label;
}

QString StatusBar::panelText(int index) const
{
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1)->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (index >= 1 && index <= m_panels.size())
        m_panels.at(index - 1)->setText(text);
}

} // namespace platform
