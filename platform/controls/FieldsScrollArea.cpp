#include "controls/FieldsScrollArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace platform {

namespace {
// The window's title bar and frame, which the screen's free area does not count.
constexpr int kWindowFrame = 40;
// The least the fields show of either side, however small the screen.
constexpr int kLeastSide = 100;

QRect freeArea(const QWidget *widget)
{
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

FieldsScrollArea::FieldsScrollArea(QWidget *window, QBoxLayout *main) : QScrollArea(window), m_main(main)
{
    setFrameShape(QFrame::NoFrame);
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
    QSize size(margins.left() + margins.right(), margins.top() + margins.bottom());
    for (int i = 0; i < m_main->count(); ++i) {
        QLayoutItem *item = m_main->itemAt(i);
        if (item->widget() == this || item->isEmpty())
            continue;
        size.rheight() += item->sizeHint().height() + qMax(m_main->spacing(), 0);
    }
    return size;
}

bool FieldsScrollArea::eventFilter(QObject *watched, QEvent *event)
{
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
    const QRect free = freeArea(this);
    if (free.isEmpty())
        return size;
    const QSize room = this->room();
    const int maxWidth = free.width() - room.width() - kWindowFrame / 2;
    const int maxHeight = free.height() - room.height() - kWindowFrame;
    if (size.height() > maxHeight) {
        size.setHeight(qMax(maxHeight, kLeastSide));
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (size.width() > maxWidth) {
        size.setWidth(qMax(maxWidth, kLeastSide));
        size.rheight() = qMin(size.height() + horizontalScrollBar()->sizeHint().height(), qMax(maxHeight, kLeastSide));
    }
    return size;
}

void FieldsScrollArea::fitWindow()
{
    QWidget *frame = window();
    updateGeometry();
    if (QLayout *main = frame->layout())
        main->activate();
    const QRect free = freeArea(frame);
    if (free.isEmpty())
        return;
    const QSize most(free.width() - kWindowFrame / 2, free.height() - kWindowFrame);
    if (frame->width() > most.width() || frame->height() > most.height())
        frame->resize(frame->size().boundedTo(most));
    // A window not placed yet is centred as a dialog shows, with the size it
    // has now; one placed before moves back where it lies off the screen.
    if (!frame->testAttribute(Qt::WA_Moved))
        return;
    QPoint at = frame->pos();
    at.setX(qMax(free.left(), qMin(at.x(), free.left() + free.width() - frame->width() - kWindowFrame / 2)));
    at.setY(qMax(free.top(), qMin(at.y(), free.top() + free.height() - frame->height() - kWindowFrame)));
    if (at != frame->pos())
        frame->move(at);
}

} // namespace platform
