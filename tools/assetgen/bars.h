#pragma once

#include <QSizeF>

class QPainter;

namespace assetgen {

// The bars that span the screen: navigation bar, home top bar, caption strips, bottom bar.
void drawNavBar(QPainter& painter, const QSizeF& size);
void drawBackButton(QPainter& painter, const QSizeF& size);
void drawHomeTopBar(QPainter& painter, const QSizeF& size);

enum class CaptionTone {
    Strong,  // mid teal, for white captions (and embossed grey ones)
    Light,   // pale, for embossed grey captions
};
void drawCaptionBar(QPainter& painter, const QSizeF& size, CaptionTone tone);

void drawTabBarBackground(QPainter& painter, const QSizeF& size);

}  // namespace assetgen
