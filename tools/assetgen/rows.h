#pragma once

#include <QSizeF>

#include "tools/assetgen/asset.h"

class QPainter;

namespace assetgen {

// A list row's background: white with a separator from `separatorInset` to the right edge
// and a chevron; pressed, tinted with a teal chevron.
void drawRow(QPainter& painter, const QSizeF& size, Look look, qreal separatorInset);

}  // namespace assetgen
