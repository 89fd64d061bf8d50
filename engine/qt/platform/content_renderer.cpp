#include "engine/qt/platform/content_renderer.h"

#include "engine/display_object.h"
#include "engine/qt/platform/display_painter.h"

namespace zv::engine::qt {

void ContentRenderer::render(QPainter& painter, QSize size, double devicePixelRatio,
                             const DisplayObject& stage, QRectF dirty) {
    const Letterbox box = Letterbox::fit(QSizeF(size), devicePixelRatio);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    const QRectF clip = dirty.isEmpty() ? all : dirty.intersected(all);
    painter.fillRect(clip, Qt::black);
    DisplayPainter(painter, fonts_, pixmaps_, box.contentToWindow(), box.metrics.contentScale, clip)
        .paint(stage);
}

}  // namespace zv::engine::qt
