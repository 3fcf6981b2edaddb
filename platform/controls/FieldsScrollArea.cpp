/*
 * Wraps a window's fields in a frameless scroll area that sits in the window's main box layout
 * beside its other items. sizeHint asks for the fields' full size until that would push the window
 * past the largest size the screen allows, and then caps it, leaving room for the rest of the main
 * layout and adding the width or height of the scroll bar that appears. The event filter keeps
 * that hint current as the fields change, and fitWindow resizes the window and pulls it back onto
 * the screen.
 */
#include "controls/FieldsScrollArea.h"

#include "controls/Maximize.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollBar>

namespace platform {

namespace {
// The least the fields show of either side, however small the screen.
constexpr int kLeastSide = 100;
} // namespace

FieldsScrollArea::FieldsScrollArea(QWidget *window, QBoxLayout *main) : QScrollArea(window), m_main(main)
{
    setFrameShape(QFrame::NoFrame);
    // A resizable widget stretches the fields to the viewport's width instead of leaving them at
    // their own hint.
    setWidgetResizable(true);
    auto *fields = new QWidget(this);
    m_fields = new QVBoxLayout(fields);
    m_fields->setContentsMargins(0, 0, 0, 0);
    setWidget(fields);
    main->addWidget(this);
}

QSize FieldsScrollArea::room() const
{
    const QMargins margins = m_main->contentsMargins();
    // Width counts only the margins; height also counts every other item with its spacing.
    // Example: margins of 9 on each side and one 30-pixel button row with spacing 6 give 18 by 18
    // + 30 + 6 = 54.
    QSize size(margins.left() + margins.right(), margins.top() + margins.bottom());
    for (int i = 0; i < m_main->count(); ++i) {
        QLayoutItem *item = m_main->itemAt(i);
        // Empty items, such as hidden widgets, take no room.
        if (item->widget() == this || item->isEmpty())
            continue;
        // A negative spacing counts as none.
        size.rheight() += item->sizeHint().height() + qMax(m_main->spacing(), 0);
    }
    return size;
}

bool FieldsScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // A layout request or resize of the fields widget changes the hint, so the window's layout is
    // told to ask again.
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize FieldsScrollArea::sizeHint() const
{
    QWidget *content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    QSize size = content->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    const QSize largest = largestWindowSize(this);
    if (!largest.isValid())
        return size;
    // Example: a largest height of 800 and a room height of 54 cap the fields at 746; fields
    // asking for 1000 get 746 and the vertical bar's width on top.
    const QSize room = this->room();
    const int maxWidth = largest.width() - room.width();
    const int maxHeight = largest.height() - room.height();
    if (size.height() > maxHeight) {
        size.setHeight(qMax(maxHeight, kLeastSide));
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (size.width() > maxWidth) {
        size.setWidth(qMax(maxWidth, kLeastSide));
        // The horizontal bar adds its height, but never beyond the cap already worked out.
        size.rheight() = qMin(size.height() + horizontalScrollBar()->sizeHint().height(), qMax(maxHeight, kLeastSide));
    }
    return size;
}

void FieldsScrollArea::fitWindow()
{
    QWidget *frame = window();
    // The hint is invalidated and the main layout activated first, so the window's size already
    // reflects fields added after its frame was built.
    updateGeometry();
    if (QLayout *main = frame->layout())
        main->activate();
    const QSize largest = largestWindowSize(frame);
    if (!largest.isValid())
        return;
    resizeWithinScreen(frame, frame->width(), frame->height());
    // A window not placed yet is centred as a dialog shows, with the size it
    // has now; one placed before moves back where it lies off the screen.
    if (!frame->testAttribute(Qt::WA_Moved))
        return;
    const QRect free = screenFreeArea(frame);
    QPoint at = frame->pos();
    // Each coordinate is clamped between the free area's edge and the furthest position that still
    // fits the window; when the window is wider than the largest size, qMax puts it at the left
    // edge.
    at.setX(qMax(free.left(), qMin(at.x(), free.left() + largest.width() - frame->width())));
    at.setY(qMax(free.top(), qMin(at.y(), free.top() + largest.height() - frame->height())));
    if (at != frame->pos())
        frame->move(at);
}

} // namespace platform
