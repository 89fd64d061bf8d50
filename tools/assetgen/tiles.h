#pragma once

#include <QSizeF>

#include "tools/assetgen/glyphs.h"

class QPainter;

namespace assetgen {

// A row icon: the pictogram in white on a rounded teal square filling the image.
void drawTile(QPainter& painter, const QSizeF& size, Glyph glyph);

}  // namespace assetgen
