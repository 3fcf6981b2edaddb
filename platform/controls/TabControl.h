#pragma once

#include <QTabWidget>

namespace platform {

// A tabbed page set: Tab is the current tab, 0 the first.
class TabControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);

    int Tab() const { return currentIndex(); }
    void setTab(int index) { setCurrentIndex(index); }
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString &caption) { setTabText(index, caption); }

signals:
    // The current tab changed, by the user or by code; PreviousTab is the one left.
    void Click(int PreviousTab);

private:
    int m_current = -1;
};

} // namespace platform
