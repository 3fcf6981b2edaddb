#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

namespace platform {

// A status bar of text panels, numbered from 1 as the system numbers them.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds a panel; widthTwips is the design width (twips, 15 to a pixel).
    void addPanel(const QString &text, int widthTwips, bool stretch = false);
    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

private:
    QList<QLabel *> m_panels;
};

} // namespace platform
