#include "engine/qt/platform/letterbox.h"

#include <algorithm>

namespace zv::engine::qt {

Letterbox Letterbox::fit(QSizeF window, double devicePixelRatio) {
    Letterbox box;
    const double cw = box.metrics.contentWidth;
    const double ch = box.metrics.contentHeight;
    // A window of no size yet (before it is shown) keeps the 1:1 layout rather than dividing by 0.
    if (window.width() <= 0 || window.height() <= 0) window = QSizeF(cw, ch);
    box.scale = std::min(window.width() / cw, window.height() / ch);
    box.origin =
        QPointF((window.width() - cw * box.scale) / 2, (window.height() - ch * box.scale) / 2);
    box.metrics.screenX = -(window.width() / box.scale - cw) / 2;
    box.metrics.screenY = -(window.height() / box.scale - ch) / 2;
    box.metrics.contentScale = box.scale * devicePixelRatio;
    return box;
}

QTransform Letterbox::contentToWindow() const {
    return QTransform(scale, 0, 0, scale, origin.x(), origin.y());
}

QPointF Letterbox::toContent(QPointF p) const {
    return QPointF((p.x() - origin.x()) / scale, (p.y() - origin.y()) / scale);
}

QRectF Letterbox::toWindow(const Bounds& r) const {
    return QRectF(origin.x() + r.xMin * scale, origin.y() + r.yMin * scale, r.width() * scale,
                  r.height() * scale);
}

}  // namespace zv::engine::qt
