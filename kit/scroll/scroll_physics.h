#pragma once

#include <optional>

#include "kit/scroll/scroll_band.h"

namespace zv::kit {

// The touch scrolling of the row list and the scroll view: a finger drags the content with a
// rubber band beyond the ends, a release lets it run on with per-frame friction, and where it
// comes to a stop beyond an end it glides back. It reads no clock: every call carries the time.
//
// Idle -> press -> Pressed -> drag -> Dragging -> release -> Gliding -> Idle. A press in any state
// starts over. The glide back to an end is a tween that the caller runs; the machine only says
// where to.
class ScrollPhysics {
  public:
    // Speed is kept per frame: each momentum frame keeps 90% of it (the app runs at 30 frames per
    // second, so a fling loses about 96% of its speed in a second).
    static constexpr double kFriction = 0.9;
    // Below this speed (points per millisecond) the content has stopped.
    static constexpr double kRestSpeed = 0.01;
    // Beyond an end the content follows the finger at this fraction of its movement.
    static constexpr double kRubberBand = 0.5;

    enum class State { Idle, Pressed, Dragging, Gliding };
    // Where a stop beyond an end sends the content.
    enum class EndGlide {
        None,
        UpperEnd,   // above `top`: back to `top`
        LowerEnd,   // below the rest limit with content taller than the band: to that limit
        BackToTop,  // below the rest limit with content that fits: all the way to `top`
    };
    struct Frame {
        bool ran = false;         // false for a frame with no time since the last one
        bool cameToRest = false;  // the speed fell below kRestSpeed: momentum ends
        double y = 0;             // the content's new y
        EndGlide glide = EndGlide::None;
        double glideTarget = 0;
    };

    // A finger comes down at touchY: the content stops, and speed tracking starts afresh.
    void press(double touchY);
    // The finger moved to touchY with the content at y; returns the content's new y.
    double drag(double touchY, double y, const ScrollBand& band);
    // Per frame while the finger is down: the speed is the content's movement over the last frame.
    void track(double time, double y);
    // The finger lifted at `time`: momentum starts from the tracked speed.
    void release(double time);
    // A momentum frame at `time` with the content at y.
    Frame coast(double time, double y, const ScrollBand& band);
    // Drops the speed, as a tap does, so the content does not run on.
    void dropSpeed() { velocity_ = 0; }
    // Ends the motion: no speed, idle.
    void stop();

    State state() const { return state_; }
    double velocity() const { return velocity_; }
    double startY() const { return startY_; }

  private:
    struct Sample {
        double time, y;
    };
    State state_ = State::Idle;
    double velocity_ = 0;
    double startY_ = 0;
    double prevY_ = 0;
    std::optional<Sample> noted_;
    double clock_ = 0;
};

}  // namespace zv::kit
