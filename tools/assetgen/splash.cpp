#include "tools/assetgen/splash.h"

#include <QPainter>

#include "tools/assetgen/glyphs.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

namespace assetgen {

void drawSplashMinistry(QPainter& painter, const QSizeF& size) {
    drawRule(painter, QRectF(QPointF(0, 0), size), palette::primary);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 14));
    painter.drawEllipse(QPointF(size.width(), 0), 190, 190);
    painter.setBrush(QColor(255, 255, 255, 10));
    painter.drawEllipse(QPointF(0, size.height()), 230, 230);
    painter.restore();

    const QPointF centre(size.width() / 2, size.height() * 0.42);
    constexpr qreal kDisk = 56;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::white);
    painter.drawEllipse(centre, kDisk, kDisk);
    painter.restore();
    constexpr qreal kGlyph = 64;
    drawGlyph(painter, Glyph::Ministry,
              QRectF(centre.x() - kGlyph / 2, centre.y() - kGlyph / 2 - 2, kGlyph, kGlyph),
              palette::primary);

    const qreal titleLine = centre.y() + kDisk + 40;
    drawText(painter, QStringLiteral("Ministerio de Salud"), {Weight::Bold, 24}, palette::white,
             QPointF(centre.x(), titleLine), Align::Center);
    drawPanel(painter, QRectF(centre.x() - 22, titleLine + 22, 44, 3), Corners::all(1.5),
              palette::accent);
}

void drawSplashLogo(QPainter& painter, const QSizeF& size) {
    constexpr qreal kEmblem = 56;
    const qreal middle = size.width() / 2;
    drawEmblem(painter, QRectF(middle - kEmblem / 2, 4, kEmblem, kEmblem), palette::primary);
    drawText(painter, QStringLiteral("Zelbor Vorivi"), {Weight::Bold, 26}, palette::primary,
             QPointF(middle, 84), Align::Center);
    drawText(painter, QStringLiteral("Sistema de Información de Salud"), {Weight::Regular, 11},
             palette::inkMuted, QPointF(middle, 112), Align::Center);
}

}  // namespace assetgen
