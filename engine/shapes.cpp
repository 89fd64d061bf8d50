/*
 * Builds rectangles and changes their size and fill; the setters store the value and then call
 * markChanged(), which make() does not need for its own writes.
 */
#include "engine/shapes.h"

#include "engine/display_visitor.h"

namespace zv::engine {

std::shared_ptr<Rectangle> Rectangle::make(double width, double height, Color fill,
                                           double cornerRadius) {
    // The constructor is private, so std::make_shared could not call it.
    auto r = std::shared_ptr<Rectangle>(new Rectangle());
    r->w_ = width;
    r->h_ = height;
    r->fill_ = fill;
    r->radius_ = cornerRadius;
    return r;
}

void Rectangle::setSize(double width, double height) {
    w_ = width;
    h_ = height;
    markChanged();
}

void Rectangle::setFillColor(Color c) {
    fill_ = c;
    markChanged();
}

void Rectangle::accept(DisplayVisitor& visitor) const {
    visitor.visit(*this);
}

}  // namespace zv::engine
