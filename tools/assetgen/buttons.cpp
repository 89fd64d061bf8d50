/*
 * Paints buttons, segments and drop-down halves to fill the size passed in. Raised buttons go
 * through drawRaised, which lays the shadow first and the body over it, then returns the body
 * rectangle so that contents can be centred on the card and not on the full image. The others
 * paint flat panels or rules.
 */
#include "tools/assetgen/buttons.h"

#include <QPainter>

#include "tools/assetgen/glyphs.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {
namespace {

constexpr qreal kShadowDepth = 2;

// A raised card: a soft shadow under its lower edge, the body above it.
QRectF drawRaised(QPainter& painter, const QSizeF& size, qreal radius, const QColor& fill,
                  const QColor& border = QColor()) {
    // The body gives up the shadow's depth so that both fit the image: at a height of 46 the body
    // ends at 44, and the shadow, moved down by 2, ends at 46.
    const QRectF body(0, 0, size.width(), size.height() - kShadowDepth);
    QColor shadow(0, 0, 0, 28);
    drawPanel(painter, body.translated(0, kShadowDepth), Corners::all(radius), shadow);
    drawPanel(painter, body, Corners::all(radius), fill, border);
    return body;
}

}  // namespace

void drawMenuButton(QPainter& painter, const QSizeF& size, Look look) {
    const bool pressed = look == Look::Pressed;
    drawRaised(painter, size, 10, pressed ? palette::primaryTint : palette::white,
               pressed ? palette::primary : palette::border);
}

void drawSmallButton(QPainter& painter, const QSizeF& size, Look look) {
    drawRaised(painter, size, 8, look == Look::Pressed ? palette::primaryDark : palette::primary);
}

void drawSearchButton(QPainter& painter, const QSizeF& size) {
    const QRectF body = drawRaised(painter, size, 8, palette::surface, palette::border);
    constexpr qreal kGlyph = 18;
    // At 240 x 42 the body is 40 high, so the glyph runs from y 11 to 29.
    drawGlyph(painter, Glyph::Magnifier, QRectF(12, body.center().y() - kGlyph / 2, kGlyph, kGlyph),
              palette::inkMuted);
}

void drawSegment(QPainter& painter, const QSizeF& size, Look look) {
    const Corners corners{0, 0, 6, 6};
    const QRectF body(QPointF(0, 0), size);
    if (look == Look::Rest) {
        drawPanel(painter, body, corners, palette::primaryMid);
        return;
    }
    drawPanel(painter, body, corners, palette::primary);
    QPainterPath underline;
    underline.addRect(QRectF(0, size.height() - 3, size.width(), 3));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    // Cutting the 3-point underline to the panel's shape keeps its square ends from sticking out
    // past the rounded lower corners.
    painter.drawPath(roundedRect(body, corners).intersected(underline));
    painter.restore();
}

void drawDropDownLabel(QPainter& painter, const QSizeF& size) {
    // Rounds the two corners that the value half leaves square, so the halves meet along a
    // straight edge.
    drawPanel(painter, QRectF(QPointF(0, 0), size), {8, 0, 0, 8}, palette::primary);
}

void drawDropDownValue(QPainter& painter, const QSizeF& size) {
    drawPanel(painter, QRectF(QPointF(0, 0), size), {0, 8, 8, 0}, palette::white, palette::border);
    drawChevron(painter, QPointF(size.width() - 16, size.height() / 2), 10, Direction::Down,
                palette::inkMuted, 2);
}

void drawPickerButton(QPainter& painter, const QSizeF& size, Look look) {
    drawRule(painter, QRectF(QPointF(0, 0), size),
             look == Look::Pressed ? palette::pressedSurface : palette::surface);
    drawRule(painter, QRectF(0, 0, size.width(), 1), palette::border);
}

}  // namespace assetgen
