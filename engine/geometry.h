#pragma once

#include <algorithm>
#include <cstdint>

namespace zv::engine {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box in some frame; empty() when nothing was ever added.
struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool valid = false;

    static Bounds of(double x0, double y0, double x1, double y1) {
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), true};
    }
    bool empty() const { return !valid; }
    double width() const { return valid ? xMax - xMin : 0; }
    double height() const { return valid ? yMax - yMin : 0; }
    // Edges count as inside: a touch on a button's border is on the button.
    bool contains(Point p) const {
        return valid && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    void add(const Bounds& b) {
        if (!b.valid) return;
        if (!valid) {
            *this = b;
            return;
        }
        xMin = std::min(xMin, b.xMin);
        yMin = std::min(yMin, b.yMin);
        xMax = std::max(xMax, b.xMax);
        yMax = std::max(yMax, b.yMax);
    }
};

// Red, green, blue and alpha, 0 to 255 each.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace zv::engine
