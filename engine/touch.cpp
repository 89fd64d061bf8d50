#include "engine/touch.h"

#include <algorithm>

#include "engine/group.h"

namespace zv::engine {

void TouchDispatcher::setFocus(const std::shared_ptr<DisplayObject>& object) {
    focus_ = object;
}

std::shared_ptr<DisplayObject> TouchDispatcher::focus() const {
    auto f = focus_.lock();
    return f && !f->isRemoved() ? f : nullptr;
}

namespace {
// The window pixels a group's clip shows, as the painter rounds the clip's box in the window.
WholePixels shownPixels(const Group& group, const Bounds& clip, const PixelGrid& pixels) {
    if (clip.empty()) return {};
    Bounds window;
    for (const Point corner : {Point{clip.xMin, clip.yMin}, Point{clip.xMax, clip.yMin},
                               Point{clip.xMin, clip.yMax}, Point{clip.xMax, clip.yMax}}) {
        const Point w = pixels.toWindow(group.localToContent(corner));
        window.add(Bounds::of(w.x, w.y, w.x, w.y));
    }
    return WholePixels::of(window);
}
}  // namespace

void TouchDispatcher::collect(const std::shared_ptr<DisplayObject>& object, Point p,
                              const PixelGrid& pixels,
                              std::vector<std::shared_ptr<DisplayObject>>& out) const {
    if (!object->isVisible() || object->alpha() <= 0 || !object->touchEnabled()) return;
    if (auto group = std::dynamic_pointer_cast<Group>(object)) {
        // What a group clips away is not seen, so neither it nor anything inside takes a touch.
        if (const auto clip = group->clip();
            clip && !shownPixels(*group, *clip, pixels).holds(pixels.toWindow(p))) {
            return;
        }
        const auto& kids = group->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, p, pixels, out);
    }
    if (object->touchListener() && object->contentBounds().contains(p)) out.push_back(object);
}

bool TouchDispatcher::heardBeginning(const DisplayObject& object) const {
    return std::any_of(beginners_.begin(), beginners_.end(),
                       [&](const auto& heard) { return heard.lock().get() == &object; });
}

bool TouchDispatcher::belongs(const DisplayObject& object) const {
    for (const auto& heard : beginners_) {
        const auto beginner = heard.lock();
        for (const DisplayObject* o = beginner.get(); o; o = o->parent()) {
            if (o == &object) return true;
        }
    }
    return false;
}

void TouchDispatcher::forget() {
    focus_.reset();
    beginners_.clear();
}

void TouchDispatcher::setBlocked(bool blocked) {
    if (blocked == blocked_) return;
    blocked_ = blocked;
    if (!blocked || !down_) return;
    abandoned_ = true;
    // The holder hears the cancel while it still holds the touch, so it ends the touch as its
    // own: a scroller lets go and glides home, a pressed button drops its look.
    if (auto holder = focus()) {
        auto listener = holder->touchListener();
        if (listener) listener({TouchPhase::Cancelled, last_, start_, lastTime_, holder});
    }
    forget();
}

bool TouchDispatcher::dispatch(TouchPhase phase, Point point, double time,
                               const PixelGrid& pixels) {
    const bool begins = phase == TouchPhase::Began;
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (begins) {
        down_ = true;
        // A touch that begins during an effect stays out of the app to its end.
        abandoned_ = blocked_;
    }
    last_ = point;
    lastTime_ = time;
    if (ends) down_ = false;
    if (blocked_ || abandoned_) {
        if (ends) abandoned_ = false;
        return false;
    }
    auto root = root_.lock();
    if (!root) return false;
    if (begins) {
        start_ = point;
        forget();
    } else if (beginners_.empty()) {
        // The touch began where no one heard it, outside the screen for one: it stays no one's.
        return false;
    }
    TouchEvent event{phase, point, start_, time, nullptr};

    // The chain is fixed before any listener runs, so listeners may change the tree freely.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    auto focused = begins ? nullptr : focus();
    if (focused) chain.push_back(focused);
    collect(root, point, pixels, chain);

    bool handled = false;
    for (std::size_t i = 0; i < chain.size() && !handled; ++i) {
        const auto& obj = chain[i];
        if (obj->isRemoved()) continue;
        const bool holder = focused && i == 0;
        if (begins) {
            beginners_.push_back(obj);
        } else if (!holder && (obj == focused || !belongs(*obj))) {
            continue;
        }
        event.target = obj;
        auto listener = obj->touchListener();  // a copy: the listener may replace itself
        if (listener) handled = listener(event);
    }
    if (ends) forget();
    return handled;
}

}  // namespace zv::engine
