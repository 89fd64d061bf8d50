/*
 * Turns touch positions and frame times into content positions. While the finger is down, drag()
 * moves the content and track() measures its speed; release() starts the clock from which coast()
 * advances frame by frame, until the speed runs out or an end is passed.
 */
#include "kit/scroll/scroll_physics.h"

#include <cmath>

namespace zv::kit {

void ScrollPhysics::press(double touchY) {
    state_ = State::Pressed;
    startY_ = prevY_ = touchY;
    velocity_ = 0;
    noted_.reset();
}

double ScrollPhysics::drag(double touchY, double y, const ScrollBand& band) {
    state_ = State::Dragging;
    const double delta = touchY - prevY_;
    prevY_ = touchY;
    // Judged by y before this move, so the move that crosses an end counts in full: with top 0, y
    // = -2 and a delta of 10 give 8, and the next 10 gives 13.
    const bool beyondEnd = y > band.top || y < band.dragLimit();
    return y + (beyondEnd ? delta * kRubberBand : delta);
}

void ScrollPhysics::track(double time, double y) {
    if (noted_) {
        const double dt = time - noted_->time;
        // Two frames at the same time would divide by zero: the later one is skipped.
        if (dt <= 0) return;
        velocity_ = (y - noted_->y) / dt;
    }
    noted_ = Sample{time, y};
}

void ScrollPhysics::release(double time) {
    state_ = State::Gliding;
    clock_ = time;
    noted_.reset();
}

ScrollPhysics::Frame ScrollPhysics::coast(double time, double y, const ScrollBand& band) {
    Frame f;
    f.y = y;
    const double dt = time - clock_;
    if (dt <= 0) return f;
    clock_ = time;
    f.ran = true;
    // The frame still runs on with no speed, so content let go beyond an end without a fling gets
    // its glide back.
    if (std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
        state_ = State::Idle;
        f.cameToRest = true;
    }
    velocity_ *= kFriction;
    // At speed 1 and 30 ms, y = -100.5 becomes -100.5 + 0.9 * 30 = -73.5, floored to -74.
    f.y = std::floor(y + velocity_ * dt);

    const double rest = band.restLimit();
    if (f.y > band.top) {
        f.glide = EndGlide::UpperEnd;
        f.glideTarget = band.top;
    } else if (f.y < rest && (rest < 0 || band.releaseBand() <= band.height)) {
        f.glide = EndGlide::LowerEnd;
        f.glideTarget = rest;
    } else if (f.y < rest) {
        f.glide = EndGlide::BackToTop;
        f.glideTarget = band.top;
    }
    if (f.glide != EndGlide::None) stop();
    return f;
}

void ScrollPhysics::stop() {
    velocity_ = 0;
    state_ = State::Idle;
    noted_.reset();
}

}  // namespace zv::kit
