#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "engine/services.h"

namespace zv::engine::qt {

// How the visible screen sits in a window. At start the 320 x 480 content area is scaled
// uniformly to fit the window and centred, and the bands on either side are part of the visible
// screen (screenX / screenY go negative there): those metrics hold for the whole run, as a phone's
// screen never changes size. A window resized later shows that same visible screen, scaled to fit
// and centred, with letterbox bands outside it.
struct Letterbox {
    double scale = 1;  // window pixels per content point
    QPointF origin;    // window position of content (0, 0)
    ContentMetrics metrics;

    // The metrics of a screen shaped like `window`.
    static ContentMetrics metricsFor(QSizeF window, double devicePixelRatio = 1);
    // The visible screen of `metrics` in `window`.
    static Letterbox fit(QSizeF window, const ContentMetrics& metrics);
    // A window showing the screen of its own shape.
    static Letterbox fit(QSizeF window, double devicePixelRatio = 1);

    // Content coordinates to window coordinates, for painting.
    QTransform contentToWindow() const;
    QPointF toContent(QPointF windowPoint) const;
    QRectF toWindow(const Bounds& contentRect) const;
};

}  // namespace zv::engine::qt
