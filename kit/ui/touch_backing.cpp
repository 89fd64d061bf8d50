#include "kit/ui/touch_backing.h"

namespace zv::kit {

std::shared_ptr<engine::Rectangle> touchBacking(double width, double height) {
    auto backing = engine::Rectangle::make(width, height, {0, 0, 0, 0});
    backing->setReferencePoint(engine::ReferencePoint::TopLeft);
    backing->setPosition(0, 0);
    backing->setTouchListener([](const engine::TouchEvent&) { return true; });
    return backing;
}

}  // namespace zv::kit
