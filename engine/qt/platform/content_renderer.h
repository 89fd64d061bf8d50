#pragma once

#include <QPainter>
#include <QSize>

#include "engine/qt/platform/letterbox.h"
#include "engine/qt/platform/pixmap_cache.h"

namespace zv::engine {
class DisplayObject;
}

namespace zv::engine::qt {

class QtFontEngine;

// Draws the stage into a window-sized surface: black where nothing is drawn, the display tree
// letterboxed on top and inside the stage's clip (the engine's stage is clipped to the visible
// screen, so nothing drawn off the screen, such as a screen sliding in, shows in the bands).
// Shared by the window, the screenshots and the benchmarks.
class ContentRenderer {
  public:
    explicit ContentRenderer(const QtFontEngine& fonts) : fonts_(fonts) {}

    // `size` in device-independent pixels; `devicePixelRatio` only picks the image files.
    void render(QPainter& painter, QSize size, double devicePixelRatio, const DisplayObject& stage,
                QRectF dirty = {}) {
        render(painter, size, Letterbox::fit(QSizeF(size), devicePixelRatio), stage, dirty);
    }
    // The visible screen as `box` places it in the surface.
    void render(QPainter& painter, QSize size, const Letterbox& box, const DisplayObject& stage,
                QRectF dirty = {});

  private:
    const QtFontEngine& fonts_;
    PixmapCache pixmaps_;
};

}  // namespace zv::engine::qt
