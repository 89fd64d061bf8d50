#include "tools/assetgen/shapes.h"

#include <QPainter>
#include <QPen>

namespace assetgen {

QPainterPath roundedRect(const QRectF& r, Corners c) {
    QPainterPath path;
    path.moveTo(r.left() + c.topLeft, r.top());
    path.lineTo(r.right() - c.topRight, r.top());
    path.arcTo(QRectF(r.right() - 2 * c.topRight, r.top(), 2 * c.topRight, 2 * c.topRight), 90,
               -90);
    path.lineTo(r.right(), r.bottom() - c.bottomRight);
    path.arcTo(QRectF(r.right() - 2 * c.bottomRight, r.bottom() - 2 * c.bottomRight,
                      2 * c.bottomRight, 2 * c.bottomRight),
               0, -90);
    path.lineTo(r.left() + c.bottomLeft, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * c.bottomLeft, 2 * c.bottomLeft, 2 * c.bottomLeft),
               270, -90);
    path.lineTo(r.left(), r.top() + c.topLeft);
    path.arcTo(QRectF(r.left(), r.top(), 2 * c.topLeft, 2 * c.topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

void drawPanel(QPainter& painter, const QRectF& rect, Corners corners, const QColor& fill,
               const QColor& border) {
    painter.save();
    painter.setPen(Qt::NoPen);
    if (border.isValid()) {
        // Border first as the full shape, then the fill inset by one pixel on top of it.
        painter.setBrush(border);
        painter.drawPath(roundedRect(rect, corners));
        const auto shrink = [](qreal r) { return r > 1 ? r - 1 : 0; };
        const Corners inner{shrink(corners.topLeft), shrink(corners.topRight),
                            shrink(corners.bottomRight), shrink(corners.bottomLeft)};
        painter.setBrush(fill);
        painter.drawPath(roundedRect(rect.adjusted(1, 1, -1, -1), inner));
    } else {
        painter.setBrush(fill);
        painter.drawPath(roundedRect(rect, corners));
    }
    painter.restore();
}

void drawRule(QPainter& painter, const QRectF& rect, const QColor& color) {
    painter.fillRect(rect, color);
}

void drawChevron(QPainter& painter, QPointF centre, qreal height, Direction direction,
                 const QColor& color, qreal strokeWidth) {
    const qreal half = height / 2;
    const qreal depth = height / 4;
    QPainterPath path;
    switch (direction) {
        case Direction::Left:
            path.moveTo(centre.x() + depth, centre.y() - half);
            path.lineTo(centre.x() - depth, centre.y());
            path.lineTo(centre.x() + depth, centre.y() + half);
            break;
        case Direction::Right:
            path.moveTo(centre.x() - depth, centre.y() - half);
            path.lineTo(centre.x() + depth, centre.y());
            path.lineTo(centre.x() - depth, centre.y() + half);
            break;
        case Direction::Down:
            path.moveTo(centre.x() - half, centre.y() - depth);
            path.lineTo(centre.x(), centre.y() + depth);
            path.lineTo(centre.x() + half, centre.y() - depth);
            break;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

QPainterPath crossShape(QPointF c, qreal reach, qreal arm) {
    const qreal a = arm / 2;
    QPainterPath path(QPointF(c.x() - a, c.y() - reach));
    const QPointF corners[] = {
        {c.x() + a, c.y() - reach}, {c.x() + a, c.y() - a}, {c.x() + reach, c.y() - a},
        {c.x() + reach, c.y() + a}, {c.x() + a, c.y() + a}, {c.x() + a, c.y() + reach},
        {c.x() - a, c.y() + reach}, {c.x() - a, c.y() + a}, {c.x() - reach, c.y() + a},
        {c.x() - reach, c.y() - a}, {c.x() - a, c.y() - a},
    };
    for (const QPointF& corner : corners) path.lineTo(corner);
    path.closeSubpath();
    return path;
}

void drawEmblem(QPainter& painter, const QRectF& square, const QColor& color) {
    const qreal side = square.width();
    QPainterPath tile = roundedRect(square, Corners::all(side * 0.24));
    const QPainterPath cross = crossShape(square.center(), side * 0.30, side * 0.19);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(tile.subtracted(cross));
    painter.restore();
}

}  // namespace assetgen
