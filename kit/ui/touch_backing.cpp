/*
 * Rests on a touch listener that returns true for every event, which counts as taking the touch;
 * the backing rectangle is fully transparent.
 */
#include "kit/ui/touch_backing.h"

namespace zv::kit {

void takeEveryTouch(engine::DisplayObject& object) {
    object.setTouchListener([](const engine::TouchEvent&) { return true; });
}

std::shared_ptr<engine::Rectangle> touchBacking(const VisibleScreen& screen, double top,
                                                double height) {
    auto backing = spanningRectangle(screen, top, height, {0, 0, 0, 0});
    takeEveryTouch(*backing);
    return backing;
}

}  // namespace zv::kit
