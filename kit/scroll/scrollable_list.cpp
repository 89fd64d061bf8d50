/*
 * Builds a horizontal strip of evenly pitched elements over a background and slides it under a
 * finger. A touch first belongs to whatever lies on the strip; once it has moved far enough,
 * moved() takes the focus and the elements' group follows the finger. On release, glideFrom()
 * projects the recent movement to a target, snaps it if asked, keeps it within the ends and starts
 * a tween, which the next touch cancels.
 */
#include "kit/scroll/scrollable_list.h"

#include <cmath>

#include "engine/engine.h"

namespace zv::kit {

std::shared_ptr<ScrollableList> ScrollableList::create(
    engine::Engine& engine, std::vector<std::shared_ptr<engine::DisplayObject>> items,
    const ScrollableListOptions& options) {
    // Any other orientation yields null, so callers have to check the result.
    if (options.orientation != "h" && options.orientation != "horizontal") return nullptr;
    return createH(engine, std::move(items), options);
}

std::shared_ptr<ScrollableList> ScrollableList::createH(
    engine::Engine& engine, std::vector<std::shared_ptr<engine::DisplayObject>> items,
    const ScrollableListOptions& options) {
    auto strip = std::shared_ptr<ScrollableList>(new ScrollableList(engine));
    strip->snap_ = options.snap;
    // The distance from one element's left edge to the next: width 50 and padding 10 give 60, with
    // left edges at 10, 70 and 130.
    strip->pitch_ = options.elemWidth + options.elemHPadding;

    const double height = options.elemHeight + 2 * options.elemVPadding;
    strip->background_ = engine::Rectangle::make(options.width, height, options.bgColor);
    strip->background_->setReferencePoint(engine::ReferencePoint::TopLeft);
    strip->background_->setPosition(0, 0);
    strip->insert(strip->background_);
    strip->elementsGroup_ = engine::Group::make();
    strip->insert(strip->elementsGroup_);

    for (auto& item : items) {
        // Null items leave no hole, because the slot comes from the number of elements kept so far
        // and not from the position in the input.
        if (!item) continue;
        const double left =
            options.elemHPadding + static_cast<double>(strip->elements_.size()) * strip->pitch_;
        // Inserted before it is measured, since the bounds are taken in the parent's coordinates.
        strip->elementsGroup_->insert(item);
        // Items come placed by whatever reference point they have: move their top-left corner.
        const engine::Bounds b = item->boundsInParent();
        // An item 50 wide, centred on x = 0, has xMin -25; for a left edge of 10 it moves to 0 +
        // 10 + 25 = 35.
        item->setPosition(item->x() + left - b.xMin, item->y() + options.elemVPadding - b.yMin);
        strip->elements_.push_back(std::move(item));
    }

    const double total = static_cast<double>(strip->elements_.size()) * strip->pitch_;
    // The offset at which the last element's trailing padding meets the right edge: three elements
    // of pitch 60 and padding 10 in a width of 150 give -(180 + 10 - 150) = -40.
    if (total >= options.width) strip->minX_ = -(total + options.elemHPadding - options.width);

    strip->setTouchListener(
        [weak = std::weak_ptr<ScrollableList>(strip)](const engine::TouchEvent& event) {
            auto s = weak.lock();
            return s ? s->touched(event) : false;
        });
    return strip;
}

// Numbers count from 1 and go by identity; 0 means the element is not on this strip.
std::size_t ScrollableList::elementNumber(const engine::DisplayObject& element) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].get() == &element) return i + 1;
    }
    return 0;
}

bool ScrollableList::takenOver() const {
    return engine_.touches().focus().get() == this;
}

bool ScrollableList::touched(const engine::TouchEvent& event) {
    // Only a touch whose beginning the strip saw slides it, not one an element claimed.
    if (!engine_.touches().heardBeginning(*this)) return false;
    switch (event.phase) {
        case engine::TouchPhase::Began:
            // Drags are measured from this offset, so a strip caught in mid-glide carries on from
            // where it was.
            touchOriginalX_ = offset();
            cancelGlide();
            break;
        case engine::TouchPhase::Moved:
            moved(event);
            break;
        case engine::TouchPhase::Ended:
        // A cancelled touch ends like a release, so the strip never rests beyond its ends.
        case engine::TouchPhase::Cancelled:
            if (!takenOver()) break;
            glideFrom(event);
            engine_.touches().setFocus(nullptr);
            break;
    }
    // The strip lets every touch go on, so the buttons on it see their own.
    return false;
}

void ScrollableList::moved(const engine::TouchEvent& event) {
    const double x = event.point.x;
    const engine::Point start = event.start;
    if (!takenOver()) {
        // Distance in any direction counts, so a vertical move can take the touch over too. The
        // move that takes over only sets the starting values; the strip first shifts on the next
        // one.
        const double distance = std::hypot(x - start.x, event.point.y - start.y);
        if (distance <= kTakeOverDistance) return;
        direction_ = x - start.x > 0;
        momentumStartTime_ = event.time;
        startMomentumX_ = lastPosX_ = x;
        engine_.touches().setFocus(shared_from_this());
        return;
    }
    // Set from the touch's start and not step by step, so the strip stays under the finger and no
    // error builds up.
    elementsGroup_->setX(touchOriginalX_ + (x - start.x));
    const double step = x - lastPosX_;
    // A reversal restarts the measurement, so the glide reflects only the last stretch in one
    // direction. A step of 0 is no reversal.
    if ((step > 0 && !direction_) || (step < 0 && direction_)) {
        direction_ = !direction_;
        momentumStartTime_ = event.time;
        startMomentumX_ = x;
    }
    lastPosX_ = x;
}

void ScrollableList::glideFrom(const engine::TouchEvent& event) {
    const double current = offset();
    // A release in the same millisecond as the take-over or the last reversal counts as 1 ms.
    const double dt = std::max(1.0, event.time - momentumStartTime_);
    // Adds the average speed since the last restart times kProjectionMs: 30 points in 100 ms carry
    // the strip 0.3 * kProjectionMs further.
    double target = current + (kProjectionMs / dt) * (event.point.x - startMomentumX_);
    // Halves round up, towards positive infinity.
    if (snap_) target = std::floor(target / pitch_ + 0.5) * pitch_;
    // Clamping follows snapping, so at an end the strip may rest off the pitch: -120 with a lower
    // limit of -40 becomes -40.
    if (target > maxX_) target = maxX_;
    if (target < minX_) target = minX_;
    // A partly passed element counts as passed: with pitch 60, a target of -60 gives 2 and -100
    // gives 3.
    n_ = static_cast<std::size_t>(std::abs(std::floor(target / pitch_))) + 1;

    const bool beyondEnds = current > maxX_ || current < minX_;
    // Inside the ends each point of travel adds a millisecond to the glide; from beyond them the
    // addition is fixed, however far the strip was pulled.
    const double distance = beyondEnds ? kBeyondEndsDistance : std::abs(target - current);
    if (distance == 0) return;
    transition_ = engine_.tween(
        elementsGroup_,
        {.time = kGlideBaseMs + distance, .easing = engine::Easing::OutQuad, .x = target});
}

void ScrollableList::cancelGlide() {
    if (transition_) engine_.cancelTween(*transition_);
    transition_.reset();
}

}  // namespace zv::kit
