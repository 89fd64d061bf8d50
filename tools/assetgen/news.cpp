#include "tools/assetgen/news.h"

#include <QPainter>

#include "tools/assetgen/palette.h"
#include "tools/assetgen/text.h"

namespace assetgen {

void drawNewsTop(QPainter& painter, const QSizeF& size) {
    drawRule(painter, QRectF(QPointF(0, 0), size), palette::primary);
    const qreal middle = size.height() / 2;
    drawPanel(painter, QRectF(15, middle - 3, 6, 6), Corners::all(3), palette::accent);
    drawText(painter, QStringLiteral("NOTICIAS"), {Weight::Bold, 9}, palette::white,
             QPointF(26, middle), Align::Left);
}

void drawNewsBody(QPainter& painter, const QSizeF& size) {
    drawRule(painter, QRectF(QPointF(0, 0), size), palette::primaryPale);
}

void drawNewsArrow(QPainter& painter, const QSizeF& size, Direction direction, Look look) {
    const bool pressed = look == Look::Pressed;
    if (pressed) drawRule(painter, QRectF(QPointF(0, 0), size), palette::primaryTint);
    drawChevron(painter, QPointF(size.width() / 2, size.height() / 2), 14, direction,
                pressed ? palette::primaryDark : palette::primary, 2.2);
}

}  // namespace assetgen
