/*
 * Makes the scroll area ask for the full size of its contents until that would overflow the
 * screen's free area less the room kept for the rest of the window. The event filter asks again
 * whenever the contents' layout changes or they are resized, so the window can grow or shrink to
 * fit.
 */
#include "exam/SheetScrollArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace exam {

namespace {
// The window's title bar and frame, which the screen's free area does not count.
constexpr int kWindowFrame = 40;
}

SheetScrollArea::SheetScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void SheetScrollArea::setRoom(int width, int height)
{
    m_room = QSize(width, height);
    updateGeometry();
}

bool SheetScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize SheetScrollArea::sizeHint() const
{
    QWidget *content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    // The frame width is counted once on each side; with NoFrame it adds nothing.
    QSize size = content->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return size;
    const QRect free = screen->availableGeometry();
    const int maxWidth = free.width() - m_room.width() - kWindowFrame / 2;
    const int maxHeight = free.height() - m_room.height() - kWindowFrame;
    // Too tall: cap the height at the free height, never under 100, and widen by a vertical scroll
    // bar so the bar does not cover the fields.
    if (size.height() > maxHeight) {
        size.setHeight(qMax(maxHeight, 100));
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    // Too wide: cap the width the same way and add the horizontal bar's height, but never past the
    // height cap. For example, a free height of 600 with room 40 caps the height at 600 - 40 - 40
    // = 520.
    if (size.width() > maxWidth) {
        size.setWidth(qMax(maxWidth, 100));
        size.rheight() = qMin(size.height() + horizontalScrollBar()->sizeHint().height(), qMax(maxHeight, 100));
    }
    return size;
}

} // namespace exam
