#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace zv::engine {

// The one press state machine of everything a finger presses. A touch that begins on an object
// presses it and gives it the touch's focus; the press holds while the object keeps that focus and
// can still take touches; only an Ended release inside acts. A cancel, a focus taken over, or the
// object hidden, touch-disabled or removed drop the press without acting. The dispatcher drops
// the focus when a touch ends and when the next begins, so no press outlives its touch.
class PressTracker {
  public:
    // A touch whose own vertical travel stays under this many points is a tap, not a drag.
    static constexpr double kTapTravel = 10;

    explicit PressTracker(TouchDispatcher& touches) : touches_(touches) {}

    // A touch begins on `event.target`: presses it and gives it the touch's focus.
    void press(const TouchEvent& event);
    // Whether `event` still belongs to the press under way; a press that no longer holds is
    // dropped here.
    bool holds(const TouchEvent& event);
    // The finger lies on the pressed object, edges included.
    bool inside(const TouchEvent& event) const;
    // The finger lies less than kTapTravel above or below where it pressed.
    bool withinTap(const TouchEvent& event) const;
    // The touch ends or is cancelled: ends the press and releases the focus it holds. Answers
    // whether the press acts: an Ended release inside, of a press that still holds.
    bool release(const TouchEvent& event);
    // Drops the press without acting.
    void reset();
    // The press holds: its object keeps the touch's focus and can still take touches. False as
    // soon as a scroller takes the touch over, before the object hears of it.
    bool pressed() const;
    // The object pressed, while a press is under way (it may no longer hold) and the object
    // lives.
    std::shared_ptr<DisplayObject> object() const;

  private:
    TouchDispatcher& touches_;
    std::weak_ptr<DisplayObject> object_;
    Point pressPoint_;
    bool pressed_ = false;
};

}  // namespace zv::engine
