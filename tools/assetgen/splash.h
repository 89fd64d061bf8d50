#pragma once

#include <QSizeF>

class QPainter;

namespace assetgen {

// The full-screen ministry card shown first at start.
void drawSplashMinistry(QPainter& painter, const QSizeF& size);
// The app's logo shown on white after the card.
void drawSplashLogo(QPainter& painter, const QSizeF& size);

}  // namespace assetgen
