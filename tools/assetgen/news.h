#pragma once

#include <QSizeF>

#include "tools/assetgen/asset.h"
#include "tools/assetgen/shapes.h"

class QPainter;

namespace assetgen {

// The news strip at the foot of the home screen: its labelled top edge, its body and the
// narrow previous / next buttons at its ends.
void drawNewsTop(QPainter& painter, const QSizeF& size);
void drawNewsBody(QPainter& painter, const QSizeF& size);
void drawNewsArrow(QPainter& painter, const QSizeF& size, Direction direction, Look look);

}  // namespace assetgen
