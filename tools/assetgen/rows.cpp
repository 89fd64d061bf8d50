#include "tools/assetgen/rows.h"

#include <QPainter>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {

void drawRow(QPainter& painter, const QSizeF& size, Look look, qreal separatorInset) {
    const bool pressed = look == Look::Pressed;
    drawRule(painter, QRectF(QPointF(0, 0), size), pressed ? palette::primaryTint : palette::white);
    drawRule(painter, QRectF(separatorInset, size.height() - 1, size.width() - separatorInset, 1),
             palette::line);
    drawChevron(painter, QPointF(size.width() - 16, size.height() / 2), 12, Direction::Right,
                pressed ? palette::primary : palette::border, 2);
}

}  // namespace assetgen
