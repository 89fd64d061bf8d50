#pragma once

#include <memory>

#include "engine/display_object.h"
#include "engine/services.h"
#include "engine/shapes.h"

namespace zv::kit {

// The part of the content area the phone shows. The layout is made for 320 x 480 points; a
// screen of another shape shows more of the content around them, so its left edge and top lie at
// 0 or less. What spans the phone's screen spans this box and what is centred on it is centred
// here, so that every shape shows the layout whole with no blank beside a bar.
class VisibleScreen {
  public:
    // The design's own screen.
    VisibleScreen() = default;
    VisibleScreen(double left, double top, double width, double height)
        : left_(left), top_(top), width_(width), height_(height) {}
    static VisibleScreen of(const engine::ContentMetrics& m) {
        const engine::Bounds b = m.visibleScreen();
        return {b.xMin, b.yMin, b.width(), b.height()};
    }

    double left() const { return left_; }
    double width() const { return width_; }
    double right() const { return left_ + width_; }
    double centreX() const { return left_ + width_ / 2; }
    double top() const { return top_; }
    double height() const { return height_; }
    double bottom() const { return top_ + height_; }
    double centreY() const { return top_ + height_ / 2; }
    // Where the left edge of something `width` wide goes for it to be centred on the screen.
    double centredLeft(double width) const { return centreX() - width / 2; }

    // The same box measured from a frame whose x = 0 lies at `originX` of this one: what the
    // children of a group placed at `originX` see.
    VisibleScreen seenFrom(double originX) const {
        return {left_ - originX, top_, width_, height_};
    }
    // What the children of a group placed at the screen's left edge see: the screen from x = 0.
    VisibleScreen seenFromLeftEdge() const { return seenFrom(left_); }

  private:
    double left_ = 0, top_ = 0, width_ = 320, height_ = 480;
};

// Stretches `object` sideways about its reference point and moves it so that it covers the
// screen from its left to its right edge, in the frame of its parent. Only for what is one plain
// colour across: a label or a logo on it would be distorted.
void spanAcross(engine::DisplayObject& object, const VisibleScreen& screen);

// A rectangle across the screen from its left to its right edge, with its top edge at `top`.
std::shared_ptr<engine::Rectangle> spanningRectangle(const VisibleScreen& screen, double top,
                                                     double height, engine::Color fill);

}  // namespace zv::kit
