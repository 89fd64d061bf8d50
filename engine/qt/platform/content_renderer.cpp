#include "engine/qt/platform/content_renderer.h"

#include "engine/display_object.h"
#include "engine/qt/platform/display_painter.h"

namespace zv::engine::qt {

void ContentRenderer::render(QPainter& painter, QSize size, const Letterbox& box,
                             const DisplayObject& stage, QRectF dirty) {
    const QRectF all(QPointF(0, 0), QSizeF(size));
    const QRectF area = dirty.isEmpty() ? all : dirty.intersected(all);
    painter.fillRect(area, Qt::black);
    if (area.isEmpty()) return;
    // The stage's own clip keeps what lies off the visible screen out of the bands.
    painter.save();
    painter.setClipRect(area);
    DisplayPainter(painter, fonts_, pixmaps_, box.contentToWindow(), box.metrics.contentScale, area)
        .paint(stage);
    painter.restore();
}

}  // namespace zv::engine::qt
