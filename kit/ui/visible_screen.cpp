#include "kit/ui/visible_screen.h"

namespace zv::kit {

void spanAcross(engine::DisplayObject& object, const VisibleScreen& screen) {
    const double width = object.width();
    if (width <= 0) return;
    object.setXScale(screen.width() / width);
    // Whatever the reference point, the scaled box's left edge is moved onto the screen's.
    object.setX(object.x() + screen.left() - object.boundsInParent().xMin);
}

std::shared_ptr<engine::Rectangle> spanningRectangle(const VisibleScreen& screen, double top,
                                                     double height, engine::Color fill) {
    auto rectangle = engine::Rectangle::make(screen.width(), height, fill);
    rectangle->setReferencePoint(engine::ReferencePoint::TopLeft);
    rectangle->setPosition(screen.left(), top);
    return rectangle;
}

}  // namespace zv::kit
