#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include "engine/services.h"

namespace zv::engine::qt {

// How the 320 x 480 content area sits in a window: scaled uniformly to fit, centred, and the bands
// on either side still part of the visible screen (screenX / screenY go negative there).
struct Letterbox {
    double scale = 1;  // window pixels per content point
    QPointF origin;    // window position of content (0, 0)
    ContentMetrics metrics;

    static Letterbox fit(QSizeF window, double devicePixelRatio = 1);

    // Content coordinates to window coordinates, for painting.
    QTransform contentToWindow() const;
    QPointF toContent(QPointF windowPoint) const;
    QRectF toWindow(const Bounds& contentRect) const;
};

}  // namespace zv::engine::qt
