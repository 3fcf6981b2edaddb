#pragma once

#include "reportengine/PageLayout.h"

#include <QAbstractScrollArea>
#include <QTimer>
#include <memory>

namespace reportengine {

// Shows a report's pages one below the other, as they will print. Pages are
// drawn only when in sight; the layout goes on in small steps between the
// window's events, so the first page shows at once and a long report never
// holds the window up.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // partial: the layout of a report's first rows alone, while the rest are
    // read; its last page, which the rest may change, is not shown.
    void setPages(std::shared_ptr<PageLayout> layout, const PageFormat &format, bool partial = false);
    // The whole report's layout in place of the partial one, the view staying
    // where it is: the pages shown so far are the same.
    void completePages(std::shared_ptr<PageLayout> layout);
    void clear();
    std::shared_ptr<PageLayout> pages() const { return m_layout; }

    // 1 fits the page's width to the view; any other level is a percentage.
    void setZoom(int level);
    int pageCount() const;
    bool isComplete() const;
    // The page at the top of the view, from 0.
    int currentPage() const;
    // Brings the row holding the anchor to the top; false when there is none.
    bool scrollToAnchor(const QString &anchor);
    // The text of the report shown.
    QString toPlainText() const;

signals:
    // The count of pages known so far, and whether that is all of them.
    void pagesChanged(int count, bool complete);
    void currentPageChanged(int page);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void layoutStep();
    void updateGeometry();
    double scale() const; // pixels per point
    int pageTop(int page) const;
    int pageLeft() const;

    std::shared_ptr<PageLayout> m_layout;
    PageFormat m_format;
    QTimer m_stepper;
    int m_zoom = 1;
    int m_lastPage = -1;
    bool m_partial = false;
};

} // namespace reportengine
