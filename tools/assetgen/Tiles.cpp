/*
 * Paints a square icon tile: a rounded primary panel with a white glyph inset by 19% of the width,
 * 8.36 points at 44.
 */
#include "tools/assetgen/Tiles.h"

#include <QPainter>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Shapes.h"

namespace assetgen {

void drawTile(QPainter& painter, const QSizeF& size, Glyph glyph) {
    const QRectF square(QPointF(0, 0), size);
    drawPanel(painter, square, Corners::all(size.width() * 0.24), palette::primary);
    const qreal inset = size.width() * 0.19;
    drawGlyph(painter, glyph, square.adjusted(inset, inset, -inset, -inset), palette::white);
}

}  // namespace assetgen
