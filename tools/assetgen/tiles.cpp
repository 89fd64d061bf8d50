#include "tools/assetgen/tiles.h"

#include <QPainter>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {

void drawTile(QPainter& painter, const QSizeF& size, Glyph glyph) {
    const QRectF square(QPointF(0, 0), size);
    drawPanel(painter, square, Corners::all(size.width() * 0.24), palette::primary);
    const qreal inset = size.width() * 0.19;
    drawGlyph(painter, glyph, square.adjusted(inset, inset, -inset, -inset), palette::white);
}

}  // namespace assetgen
