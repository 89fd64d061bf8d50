/*
 * Declares a rectangle whose local box runs from (0, 0) to its width and height; the corner radius
 * has no setter and stays as make() set it.
 */
#pragma once

#include <memory>

#include "engine/display_object.h"

namespace zv::engine {

// A filled rectangle, with rounded corners when cornerRadius > 0.
class Rectangle : public DisplayObject {
  public:
    static std::shared_ptr<Rectangle> make(double width, double height, Color fill = {},
                                           double cornerRadius = 0);

    void setSize(double width, double height);
    Color fillColor() const { return fill_; }
    void setFillColor(Color c);
    double cornerRadius() const { return radius_; }

    Bounds localBounds() const override { return Bounds::of(0, 0, w_, h_); }
    void accept(DisplayVisitor& visitor) const override;

  private:
    // Private, so that outside code gets a rectangle only from make(), already held by a
    // shared_ptr.
    Rectangle() = default;
    double w_ = 0, h_ = 0, radius_ = 0;
    Color fill_;
};

}  // namespace zv::engine
