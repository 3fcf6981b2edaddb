/*
 * Draws the program's artwork with QPainter: icon pixmaps at four sizes and the main window's
 * background. Both use one green rounded square holding a white cross from cross(), and the
 * background adds the clinic's name and a subtitle beside it.
 */
#include "app/Artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

const QColor green(0x1f, 0x7a, 0x5c);
const QColor grey(0xE0, 0xE0, 0xE0);

// A rounded cross filling a square of side size at origin.
QPainterPath cross(const QPointF &origin, qreal size)
{
    // Each arm is a third of the side, so for size 96 the upright bar covers x 32..64 at full
    // height and the crossbar y 32..64 at full width, with corners rounded by a fifth of an arm.
    const qreal arm = size / 3;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(origin.x() + arm, origin.y(), arm, size), arm / 5, arm / 5);
    path.addRoundedRect(QRectF(origin.x(), origin.y() + arm, size, arm), arm / 5, arm / 5);
    // simplified() merges the two overlapping bars into one outline.
    return path.simplified();
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    // Each size gets its own drawn pixmap, so the icon has an exact picture for each of them.
    for (int side : {16, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
        p.setBrush(Qt::white);
        // The cross is 60% of the square and inset 20% on each side, so it sits centred.
        p.drawPath(cross(QPointF(side * 0.2, side * 0.2), side * 0.6));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

BackgroundPicture::BackgroundPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BackgroundPicture"));
    // The auto-filled grey window colour is what shows behind everything paintEvent draws.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, grey);
    setPalette(palette);
}

void BackgroundPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal size = 160;
    const QPointF origin(40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawRoundedRect(QRectF(origin, QSizeF(size, size)), 24, 24);
    p.setBrush(Qt::white);
    p.drawPath(cross(origin + QPointF(size * 0.2, size * 0.2), size * 0.6));

    QFont title = font();
    title.setPointSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(green.darker(130));
    // The title's baseline sits just over halfway down the emblem, 32 pixels to its right; the
    // subtitle goes 36 pixels below it.
    p.drawText(QPointF(origin.x() + size + 32, origin.y() + size * 0.55), QStringLiteral("Velmora Medicine"));
    QFont subtitle = font();
    subtitle.setPointSize(16);
    p.setFont(subtitle);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawText(QPointF(origin.x() + size + 34, origin.y() + size * 0.55 + 36), QStringLiteral("Corvanta"));
}

} // namespace app
