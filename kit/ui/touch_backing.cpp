#include "kit/ui/touch_backing.h"

namespace zv::kit {

void takeEveryTouch(engine::DisplayObject& object) {
    object.setTouchListener([](const engine::TouchEvent&) { return true; });
}

std::shared_ptr<engine::Rectangle> touchBacking(double width, double height) {
    auto backing = engine::Rectangle::make(width, height, {0, 0, 0, 0});
    backing->setReferencePoint(engine::ReferencePoint::TopLeft);
    backing->setPosition(0, 0);
    takeEveryTouch(*backing);
    return backing;
}

}  // namespace zv::kit
