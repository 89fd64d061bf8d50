#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace assetgen {

struct Corners {
    qreal topLeft = 0;
    qreal topRight = 0;
    qreal bottomRight = 0;
    qreal bottomLeft = 0;
    static Corners all(qreal r) { return {r, r, r, r}; }
};

QPainterPath roundedRect(const QRectF& rect, Corners corners);

// Fills the shape, then strokes a 1-pixel border inside it when `border` is valid, so that
// the outer edge stays on whole pixels at every scale.
void drawPanel(QPainter& painter, const QRectF& rect, Corners corners, const QColor& fill,
               const QColor& border = QColor());

// A full-width line of whole logical pixels (drawn as a rectangle so it stays crisp at 2x).
void drawRule(QPainter& painter, const QRectF& rect, const QColor& color);

enum class Direction { Left, Right, Down };

// An open arrow head ("<", ">", "v") of the given height, centred on `centre`.
void drawChevron(QPainter& painter, QPointF centre, qreal height, Direction direction,
                 const QColor& color, qreal strokeWidth);

// A plus sign as one outline: arms of width `arm` reaching `reach` from the centre.
QPainterPath crossShape(QPointF centre, qreal reach, qreal arm);

// The app's emblem: a rounded square with a cross cut out of it.
void drawEmblem(QPainter& painter, const QRectF& square, const QColor& color);

}  // namespace assetgen
