/*
 * Derives one uniform scale and one offset from a window's size, which the conversions between
 * content and window coordinates then share. The metrics fix the visible screen's shape first, and
 * fitting that screen into a window gives scale and origin.
 */
#include "engine/qt/platform/letterbox.h"

#include <algorithm>

namespace zv::engine::qt {

namespace {
// A window of no size yet (before it is shown) keeps the 1:1 layout rather than dividing by 0.
QSizeF shown(QSizeF window, QSizeF fallback) {
    return window.width() <= 0 || window.height() <= 0 ? fallback : window;
}
}  // namespace

ContentMetrics Letterbox::metricsFor(QSizeF window, double devicePixelRatio) {
    ContentMetrics m;
    const double cw = m.contentWidth;
    const double ch = m.contentHeight;
    window = shown(window, QSizeF(cw, ch));
    const double scale = std::min(window.width() / cw, window.height() / ch);
    // Half the spare width, in content points, lies left of the content: an 800 x 960 window gives
    // scale 2 and screenX -(400 - 320) / 2 = -40.
    m.screenX = -(window.width() / scale - cw) / 2;
    m.screenY = -(window.height() / scale - ch) / 2;
    m.contentScale = scale * devicePixelRatio;
    return m;
}

Letterbox Letterbox::fit(QSizeF window, const ContentMetrics& metrics) {
    Letterbox box;
    box.metrics = metrics;
    const double sw = metrics.screenWidth();
    const double sh = metrics.screenHeight();
    window = shown(window, QSizeF(sw, sh));
    box.scale = std::min(window.width() / sw, window.height() / sh);
    const QPointF corner((window.width() - sw * box.scale) / 2,
                         (window.height() - sh * box.scale) / 2);
    // The corner is the visible screen's, not the content's: with screenX -40, scale 2 and a
    // corner at 100, content x = 0 lands at 180.
    box.origin = corner - QPointF(metrics.screenX * box.scale, metrics.screenY * box.scale);
    return box;
}

Letterbox Letterbox::fit(QSizeF window, double devicePixelRatio) {
    return fit(window, metricsFor(window, devicePixelRatio));
}

QTransform Letterbox::contentToWindow() const {
    return QTransform(scale, 0, 0, scale, origin.x(), origin.y());
}

// Inverse of contentToWindow, without clamping: points on a letterbox band fall outside the
// visible screen.
QPointF Letterbox::toContent(QPointF p) const {
    return QPointF((p.x() - origin.x()) / scale, (p.y() - origin.y()) / scale);
}

QRectF Letterbox::toWindow(const Bounds& r) const {
    return QRectF(origin.x() + r.xMin * scale, origin.y() + r.yMin * scale, r.width() * scale,
                  r.height() * scale);
}

}  // namespace zv::engine::qt
