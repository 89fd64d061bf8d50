#pragma once

#include <cmath>

#include "engine/geometry.h"

namespace zv::engine {

// Where content points fall in the window: window = content * scale + origin, in the window's
// own pixels.
struct PixelGrid {
    double scale = 1;  // window pixels per content point
    Point origin;      // window position of content (0, 0)

    Point toWindow(Point p) const { return {origin.x + p.x * scale, origin.y + p.y * scale}; }
};

// The whole window pixels a rectangle of window coordinates covers: each edge rounded to the
// nearest pixel boundary, the pixels from `left` to `right` - 1 and from `top` to `bottom` - 1.
// A clip is painted on exactly these pixels, and a touch takes a clip's pixel exactly when the
// pixel is painted, so what shows the screen and what takes a touch end at the same pixel.
struct WholePixels {
    long left = 0, top = 0, right = 0, bottom = 0;

    static WholePixels of(double x0, double y0, double x1, double y1) {
        return {std::lround(x0), std::lround(y0), std::lround(x1), std::lround(y1)};
    }
    static WholePixels of(const Bounds& window) {
        if (window.empty()) return {};
        return of(window.xMin, window.yMin, window.xMax, window.yMax);
    }
    // The pixel that holds a window point is one of these. A point a rounding error short of a
    // pixel's edge lies in that pixel: a click on the edge comes back from content points so.
    bool holds(Point window) const {
        constexpr double kSlack = 1e-6;
        const double x = std::floor(window.x + kSlack), y = std::floor(window.y + kSlack);
        return x >= left && x < right && y >= top && y < bottom;
    }
};

}  // namespace zv::engine
