#include "engine/qt/platform/finger_tracker.h"

#include <algorithm>

namespace zv::engine::qt {

const QEventPoint* firstPressed(const QList<QEventPoint>& points) {
    const auto pressed = std::find_if(points.begin(), points.end(), [](const QEventPoint& p) {
        return p.state() == QEventPoint::State::Pressed;
    });
    return pressed == points.end() ? nullptr : &*pressed;
}

std::optional<FingerTracker::Step> FingerTracker::follow(QEvent::Type type,
                                                         const QList<QEventPoint>& points) {
    if (type == QEvent::TouchCancel) {
        // A cancelled touch ends for every finger: those still down begin nothing.
        waitingForAllUp_ = true;
        if (!finger_) return std::nullopt;
        finger_.reset();
        return Step{TouchPhase::Cancelled, last_};
    }
    // A touch event's sequence begins with every finger new: nothing of an earlier one is left.
    if (type == QEvent::TouchBegin) {
        finger_.reset();
        waitingForAllUp_ = false;
    }
    const bool allUp = type == QEvent::TouchEnd ||
                       std::all_of(points.begin(), points.end(), [](const QEventPoint& p) {
                           return p.state() == QEventPoint::State::Released;
                       });
    if (!finger_) {
        if (waitingForAllUp_) {
            waitingForAllUp_ = !allUp;
            return std::nullopt;
        }
        const QEventPoint* pressed = firstPressed(points);
        if (!pressed) return std::nullopt;
        finger_ = pressed->id();
        last_ = pressed->position();
        return Step{TouchPhase::Began, last_};
    }
    const auto own = std::find_if(points.begin(), points.end(),
                                  [this](const QEventPoint& p) { return p.id() == *finger_; });
    const bool seen = own != points.end();
    const QPointF at = seen ? own->position() : last_;
    // The sequence's end lifts the followed finger too, should its own point be missing.
    if (type == QEvent::TouchEnd || (seen && own->state() == QEventPoint::State::Released)) {
        finger_.reset();
        waitingForAllUp_ = !allUp;
        last_ = at;
        return Step{TouchPhase::Ended, at};
    }
    if (!seen || at == last_) return std::nullopt;
    last_ = at;
    return Step{TouchPhase::Moved, at};
}

}  // namespace zv::engine::qt
