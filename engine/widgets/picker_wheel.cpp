#include "engine/widgets/picker_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/touch.h"

namespace zv::engine {

namespace {
// Rows farther from the middle than this are hidden, so no label sticks out of the wheel.
constexpr double kVisibleRows = 2.2;
// Flick speed below which the wheel settles at once instead of gliding (rows per ms).
constexpr double kMinGlideSpeed = 0.003;
// Glide speed is kept to this share per 1000/30 ms frame: a flick runs for about a second.
constexpr double kFrictionPerFrame = 0.92;
// Glide speed below which the wheel settles on the nearest row (rows per ms).
constexpr double kStopSpeed = 0.0008;
// Touch samples older than this (ms) say nothing of the flick's speed at release.
constexpr double kSampleWindowMs = 100;
// Settling closes this share of the remaining distance per frame.
constexpr double kSettleShare = 0.35;
// Past an end, a drag moves the wheel by this share of the finger's movement.
constexpr double kRubberBand = 0.5;

const Color kSurface{236, 236, 240, 255};
const Color kBand{255, 255, 255, 255};
const Color kBandEdge{190, 190, 198, 255};
const Color kLabel{20, 20, 20, 255};
}  // namespace

std::shared_ptr<PickerWheel> PickerWheel::make(Engine& engine, PickerColumn column,
                                               PickerWidget widget) {
    auto wheel = std::shared_ptr<PickerWheel>(new PickerWheel(engine));
    wheel->build(std::move(column), widget);
    return wheel;
}

PickerWheel::PickerWheel(Engine& engine) : engine_(engine), press_(engine.touches()) {}

PickerWheel::~PickerWheel() = default;

void PickerWheel::build(PickerColumn column, PickerWidget widget) {
    if (widget.width <= 0) widget = {0, column.width};
    // The surface and the chosen row's band are the widget's, as on the phone: they reach across
    // it, and the surface takes the touches there too.
    surface_ = Rectangle::make(widget.width, kHeight, kSurface);
    surface_->setReferencePoint(ReferencePoint::TopLeft);
    surface_->setPosition(widget.left, 0);
    insert(surface_);
    const double middle = widget.left + widget.width / 2;
    auto band = Rectangle::make(widget.width, kRowHeight, kBand);
    band->setPosition(middle, kHeight / 2);
    insert(band);
    for (double edge : {kHeight / 2 - kRowHeight / 2, kHeight / 2 + kRowHeight / 2}) {
        auto line = Rectangle::make(widget.width, 1, kBandEdge);
        line->setPosition(middle, edge);
        insert(line);
    }
    const double margin = 12;
    for (const auto& text : column.labels) {
        auto label = Text::make(text, column.font, column.fontSize);
        label->setTextColor(kLabel);
        switch (column.align) {
            case TextAlign::Left:
                label->setReferencePoint(ReferencePoint::CenterLeft);
                label->setX(margin);
                break;
            case TextAlign::Right:
                label->setReferencePoint(ReferencePoint::CenterRight);
                label->setX(column.width - margin);
                break;
            case TextAlign::Center:
                label->setX(column.width / 2);
                break;
        }
        insert(label);
        labels_.push_back(std::move(label));
    }
    position_ = std::clamp(static_cast<double>(column.startRow - 1), 0.0, lastRow());
    layout();

    std::weak_ptr<PickerWheel> weak = std::static_pointer_cast<PickerWheel>(shared_from_this());
    surface_->setTouchListener([weak](const TouchEvent& e) {
        auto wheel = weak.lock();
        return wheel && wheel->onTouch(e);
    });
}

double PickerWheel::lastRow() const {
    return labels_.empty() ? 0 : static_cast<double>(labels_.size() - 1);
}

PickerSelection PickerWheel::selection() const {
    if (labels_.empty()) return {};
    const auto row = static_cast<std::size_t>(
        std::clamp(std::lround(position_), 0L, static_cast<long>(labels_.size() - 1)));
    return {labels_[row]->text(), static_cast<int>(row) + 1};
}

void PickerWheel::layout() {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const double d = static_cast<double>(i) - position_;
        auto& label = labels_[i];
        const bool near = std::abs(d) <= kVisibleRows;
        label->setVisible(near);
        // A hidden row waits in the middle, so the wheel's extent stays its own box.
        label->setY(near ? kHeight / 2 + d * kRowHeight : kHeight / 2);
        if (!near) continue;
        // Rows dim as they turn away from the middle, as on a drum.
        label->setAlpha(1 - 0.3 * std::abs(d));
    }
}

bool PickerWheel::onTouch(const TouchEvent& e) {
    const double y = contentToLocal(e.point).y;
    switch (e.phase) {
        case TouchPhase::Began:
            press_.press(e);
            state_ = State::Pressed;
            pressY_ = y;
            pressPosition_ = position_;
            moved_ = false;
            samples_.assign(1, {e.time, y});
            return true;
        case TouchPhase::Moved: {
            if (state_ != State::Pressed && state_ != State::Dragging) return false;
            if (!press_.holds(e)) {
                // Hidden, disabled or its touch taken over: the wheel comes to rest where it is.
                settleOn(position_);
                return false;
            }
            if (!moved_ && press_.withinTap(e)) return true;
            moved_ = true;
            state_ = State::Dragging;
            double p = pressPosition_ - (y - pressY_) / kRowHeight;
            if (p < 0) p *= kRubberBand;
            if (p > lastRow()) p = lastRow() + (p - lastRow()) * kRubberBand;
            position_ = p;
            samples_.emplace_back(e.time, y);
            std::erase_if(samples_,
                          [&](const auto& s) { return e.time - s.first > kSampleWindowMs; });
            layout();
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (state_ != State::Pressed && state_ != State::Dragging) return false;
            return lifted(e);
    }
    return false;
}

bool PickerWheel::lifted(const TouchEvent& e) {
    const bool acts = press_.release(e);
    if (!moved_) {
        // A tap turns the wheel to the row under the finger; a dropped press only settles it.
        const double y = contentToLocal(e.point).y;
        const double row = std::round(position_ + (y - kHeight / 2) / kRowHeight);
        settleOn(acts ? row : position_);
        return true;
    }
    std::erase_if(samples_, [&](const auto& s) { return e.time - s.first > kSampleWindowMs; });
    double speed = 0;
    if (samples_.size() >= 2 && samples_.back().first > samples_.front().first) {
        speed = -(samples_.back().second - samples_.front().second) /
                (samples_.back().first - samples_.front().first) / kRowHeight;
    }
    const bool inside = position_ >= 0 && position_ <= lastRow();
    if (inside && std::abs(speed) >= kMinGlideSpeed) {
        velocity_ = speed;
        startMoving(State::Gliding);
    } else {
        settleOn(position_);
    }
    return true;
}

void PickerWheel::settleOn(double row) {
    target_ = std::clamp(std::round(row), 0.0, lastRow());
    startMoving(State::Settling);
}

void PickerWheel::startMoving(State state) {
    state_ = state;
    lastStep_ = engine_.now();
    if (frameListener_ != 0 && engine_.frames().contains(frameListener_)) return;
    std::weak_ptr<PickerWheel> weak = std::static_pointer_cast<PickerWheel>(shared_from_this());
    auto id = std::make_shared<ListenerId>(0);
    // Holds the wheel weakly: a wheel removed while it turns stops, and its listener goes.
    *id = engine_.frames().add([weak, id, &frames = engine_.frames()](double now) {
        auto wheel = weak.lock();
        if (!wheel || wheel->isRemoved()) {
            frames.remove(*id);
            return;
        }
        wheel->step(now);
    });
    frameListener_ = *id;
}

void PickerWheel::step(double now) {
    const double dt = std::max(0.0, now - lastStep_);
    lastStep_ = now;
    const double frames = dt / Engine::kFrameMs;
    if (state_ == State::Gliding) {
        position_ += velocity_ * dt;
        velocity_ *= std::pow(kFrictionPerFrame, frames);
        if (position_ < 0 || position_ > lastRow()) {
            settleOn(position_);  // the end stops it
        } else if (std::abs(velocity_) < kStopSpeed) {
            settleOn(position_);
        }
    } else if (state_ == State::Settling) {
        const double share = 1 - std::pow(1 - kSettleShare, frames);
        position_ += (target_ - position_) * share;
        if (std::abs(target_ - position_) < 0.002) {
            position_ = target_;
            state_ = State::Idle;
        }
    }
    layout();
    if (state_ == State::Idle || state_ == State::Pressed || state_ == State::Dragging) {
        engine_.frames().remove(frameListener_);
        frameListener_ = 0;
    }
}

}  // namespace zv::engine
