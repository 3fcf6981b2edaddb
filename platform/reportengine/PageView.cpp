/*
 * Drives a PageLayout from a scroll area. setPages or completePages hand it a layout, and a
 * zero-interval single-shot timer then advances it stepRows rows at a time until every page is
 * known. Scroll ranges come from pageCount, the paper size and scale(), so updateGeometry must run
 * after any change to the layout, the zoom or the view's size. Painting finds the pages that meet
 * the damaged area and has the layout draw each one in points, under a transform that places and
 * scales the page.
 */
#include "reportengine/PageView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace reportengine {

namespace {

constexpr int gap = 12;        // pixels around and between pages
constexpr int stepRows = 300;  // rows laid out between two looks at the window's events

} // namespace

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // With an interval of 0 the timeout fires as soon as the event loop is free; layoutStep
    // restarts the timer itself, so input and painting are handled between steps.
    m_stepper.setInterval(0);
    m_stepper.setSingleShot(true);
    connect(&m_stepper, &QTimer::timeout, this, &PageView::layoutStep);
}

PageView::~PageView() = default;

void PageView::setPages(std::shared_ptr<PageLayout> layout, const PageFormat &format, bool partial)
{
    m_layout = std::move(layout);
    m_format = format;
    // Reset so the next scroll reports its page, even if that is page 0 again.
    m_lastPage = -1;
    m_partial = partial;
    if (m_layout && !m_layout->isComplete()) {
        // Enough for the first page now; the rest between events.
        m_layout->layoutSome(stepRows);
        if (!m_layout->isComplete())
            m_stepper.start();
    }
    updateGeometry();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    emit pagesChanged(pageCount(), isComplete());
    emit currentPageChanged(0);
}

void PageView::completePages(std::shared_ptr<PageLayout> layout)
{
    // Taken before the swap, because currentPage depends on pageCount, which changes once
    // m_partial is cleared.
    const int at = verticalScrollBar()->value();
    const int page = currentPage();
    m_layout = std::move(layout);
    m_partial = false;
    // Laid out at least as far as the view has been shown.
    while (!m_layout->isComplete() && m_layout->pageCount() <= page + 1)
        m_layout->layoutSome(stepRows);
    if (!m_layout->isComplete())
        m_stepper.start();
    updateGeometry();
    // Set after updateGeometry so the range already reaches the old position; unless the layout
    // completes first, it now holds at least two pages beyond the current one.
    verticalScrollBar()->setValue(at);
    viewport()->update();
    emit pagesChanged(pageCount(), isComplete());
}

void PageView::clear()
{
    // m_format is kept, so scale and page width stay valid; with no layout pageCount is 0 and the
    // vertical range drops to nothing.
    m_stepper.stop();
    m_layout.reset();
    m_partial = false;
    updateGeometry();
    viewport()->update();
}

void PageView::layoutStep()
{
    if (!m_layout)
        return;
    const int before = m_layout->pageCount();
    const bool laidOut = m_layout->layoutSome(stepRows);
    // Restarts itself until layoutSome reports that every page is known.
    if (!laidOut)
        m_stepper.start();
    // Geometry and listeners are refreshed only when pages were added or the layout finished.
    if (m_layout->pageCount() != before || laidOut) {
        updateGeometry();
        viewport()->update();
        emit pagesChanged(pageCount(), isComplete());
    }
}

void PageView::setZoom(int level)
{
    // 1 is the fit-to-width mode; any other level is clamped to 25..400 per cent, so 10 becomes 25
    // and 500 becomes 400.
    m_zoom = level == 1 ? 1 : qBound(25, level, 400);
    updateGeometry();
    viewport()->update();
}

int PageView::pageCount() const
{
    if (!m_layout)
        return 0;
    // A partial layout's last page is held back: 4 laid-out pages show as 3, and 0 stays 0 rather
    // than going negative.
    return m_partial ? qMax(0, m_layout->pageCount() - 1) : m_layout->pageCount();
}

bool PageView::isComplete() const
{
    return !m_layout || (!m_partial && m_layout->isComplete());
}

double PageView::scale() const
{
    // Fit mode: the view's width less a gap on each side, per point of paper; a 636-pixel view
    // over 612-point paper gives 1.0. The 0.05 floor keeps a narrow view from reaching a zero or
    // negative scale.
    if (m_zoom == 1)
        return qMax(0.05, double(viewport()->width() - 2 * gap) / m_format.paper.width());
    // Zoom is a share of printed size at 72 points to the inch; at 100% and 96 dpi a point is
    // 1.333 pixels.
    return m_zoom / 100.0 * logicalDpiX() / 72.0;
}

int PageView::pageTop(int page) const
{
    // Pages repeat at a pitch of scaled height plus gap, so pageTop(pageCount()) is the full
    // height, including the gap below the last page.
    return gap + page * (qRound(m_format.paper.height() * scale()) + gap);
}

int PageView::pageLeft() const
{
    const int width = qRound(m_format.paper.width() * scale());
    // Centred when the view is wider than the page, otherwise held one gap from the left, then
    // shifted by the horizontal scroll.
    return qMax(gap, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
}

void PageView::updateGeometry()
{
    const int pages = pageCount();
    const int width = qRound(m_format.paper.width() * scale()) + 2 * gap;
    const int height = pages > 0 ? pageTop(pages) : 0;
    // The horizontal bar shows only when the page is wider than the view.
    horizontalScrollBar()->setRange(0, qMax(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, qMax(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::resizeEvent(QResizeEvent *event)
{
    // Keep the same place in the report when the fit changes the scale.
    const double at = pageCount() > 0 ? double(verticalScrollBar()->value()) / qMax(1, pageTop(pageCount())) : 0;
    QAbstractScrollArea::resizeEvent(event);
    updateGeometry();
    verticalScrollBar()->setValue(qRound(at * pageTop(pageCount())));
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Home and Ctrl+End go to the report's first and last page; the
    // scroll area itself knows only the page and arrow keys.
    if (event->matches(QKeySequence::MoveToStartOfDocument))
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (event->matches(QKeySequence::MoveToEndOfDocument))
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    // Pages are placed from the scroll values at paint time, so the viewport is repainted rather
    // than shifted.
    viewport()->update();
    const int page = currentPage();
    if (page != m_lastPage) {
        m_lastPage = page;
        emit currentPageChanged(page);
    }
}

int PageView::currentPage() const
{
    if (pageCount() == 0)
        return 0;
    const int step = qRound(m_format.paper.height() * scale()) + gap;
    // A page counts as current once it reaches a third of the way down the view; with a 1000-pixel
    // pitch, value 900 and a 600-pixel view, (900+200)/1000 gives page 1.
    return qBound(0, (verticalScrollBar()->value() + viewport()->height() / 3) / qMax(1, step), pageCount() - 1);
}

bool PageView::scrollToAnchor(const QString &anchor)
{
    if (!m_layout)
        return false;
    auto position = m_layout->anchorPosition(anchor);
    // Lays out ten steps at a time, synchronously, until the anchor's row is placed or the layout
    // ends; geometry is updated so the range covers the new pages.
    while (position.first < 0 && !m_layout->isComplete()) {
        m_layout->layoutSome(stepRows * 10);
        position = m_layout->anchorPosition(anchor);
        updateGeometry();
    }
    if (position.first < 0)
        return false;
    const double s = scale();
    // The anchor's height is measured from the content's top, so the top margin is added before
    // scaling.
    verticalScrollBar()->setValue(pageTop(position.first) + qRound((m_format.margins.top() + position.second) * s));
    return true;
}

QString PageView::toPlainText() const
{
    return m_layout ? m_layout->markup().plainText() : QString();
}

void PageView::paintEvent(QPaintEvent *event)
{
    if (!m_layout)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double s = scale();
    const int pageHeight = qRound(m_format.paper.height() * s);
    const int pageWidth = qRound(m_format.paper.width() * s);
    const int step = pageHeight + gap;
    const int top = verticalScrollBar()->value();
    const QRect area = event->rect();
    // Only pages meeting the damaged area are drawn: the area's top less the leading gap and its
    // bottom, each divided by the pitch, clamped to the shown pages.
    const int first = qMax(0, (top + area.top() - gap) / step);
    const int last = qMin(pageCount() - 1, (top + area.bottom()) / step);
    for (int page = first; page <= last; ++page) {
        const QRect paper(pageLeft(), pageTop(page) - top, pageWidth, pageHeight);
        // The shadow is drawn 3 pixels down and right before the white paper, so only its right
        // and bottom edges show.
        painter.fillRect(paper.translated(3, 3), palette().shadow());
        painter.fillRect(paper, Qt::white);
        painter.save();
        // Clip to the paper, move to its corner, scale to points and step past the margins, so
        // that paintPage's origin falls on the content's top left.
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(s, s);
        painter.translate(m_format.margins.left(), m_format.margins.top());
        m_layout->paintPage(painter, page);
        painter.restore();
    }
}

} // namespace reportengine
