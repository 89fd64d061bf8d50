#include "engine/press_tracker.h"

#include <cmath>

#include "engine/display_object.h"
#include "engine/group.h"

namespace zv::engine {

namespace {
// Shown and touch-enabled all the way up: what the dispatcher's hit test asks of an object.
bool takesTouch(const DisplayObject& object) {
    if (!object.isShown()) return false;
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->touchEnabled()) return false;
    }
    return true;
}
}  // namespace

void PressTracker::press(const TouchEvent& event) {
    object_ = event.target;
    pressPoint_ = event.point;
    pressed_ = event.target != nullptr;
    if (pressed_) touches_.setFocus(event.target);
}

std::shared_ptr<DisplayObject> PressTracker::object() const {
    return pressed_ ? object_.lock() : nullptr;
}

bool PressTracker::pressed() const {
    const auto pressed = object();
    return pressed && touches_.focus() == pressed && takesTouch(*pressed);
}

bool PressTracker::holds(const TouchEvent& event) {
    if (!pressed_) return false;
    const bool held = pressed() && event.target == object();
    if (!held) reset();
    return held;
}

bool PressTracker::inside(const TouchEvent& event) const {
    auto pressed = object();
    return pressed && pressed->contentBounds().contains(event.point);
}

bool PressTracker::withinTap(const TouchEvent& event) const {
    return std::abs(event.point.y - pressPoint_.y) < kTapTravel;
}

bool PressTracker::release(const TouchEvent& event) {
    const bool acts = holds(event) && event.phase == TouchPhase::Ended && inside(event);
    reset();
    return acts;
}

void PressTracker::reset() {
    auto object = object_.lock();
    if (object && touches_.focus() == object) touches_.setFocus(nullptr);
    object_.reset();
    pressed_ = false;
}

}  // namespace zv::engine
