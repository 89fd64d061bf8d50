#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace assetgen {

enum class Weight { Regular, Bold };
enum class Align { Left, Center, Right };

// Loads the Debian TTF files the images are lettered with. Returns an error message, or an
// empty string when both faces are registered; nothing is drawn before this succeeds.
QString loadFonts();

struct TextStyle {
    Weight weight = Weight::Regular;
    qreal pixelSize = 12;
};

// Advance width of the text at the style's size, in logical pixels.
qreal textWidth(const QString& text, TextStyle style);

// Largest size from `preferred` down to `smallest` (in steps of 0.25) at which the text fits
// `maxWidth`; `smallest` when none does.
qreal fittingSize(const QString& text, Weight weight, qreal maxWidth, qreal preferred,
                  qreal smallest);

// Draws the text as outlines. `anchor.x` is the left edge, centre or right edge by `align`;
// `anchor.y` is where the middle of the capital letters lies, so labels centre optically.
void drawText(QPainter& painter, const QString& text, TextStyle style, const QColor& color,
              QPointF anchor, Align align);

}  // namespace assetgen
