#include "engine/engine.h"

#include <algorithm>

namespace zv::engine {

Engine::Engine(Platform& platform) : platform_(platform), stage_(Group::make()) {
    // The phone's screen bounds the whole display: what lies beyond it (a screen sliding in, a
    // window's letterbox bands) is neither drawn nor touched, and native widgets are cut to it.
    stage_->setClip(platform_.metrics().visibleScreen());
    touches_.setRoot(stage_);
    scenes_ = std::make_unique<SceneHost>(*this);
}

Engine::~Engine() {
    scenes_.reset();
    stage_->removeAll();
    release_queue::flush();
}

void Engine::setNow(double now) {
    // The clock never runs backwards, whatever the platform's timer does.
    if (now > now_) now_ = now;
}

void Engine::frame(double now) {
    setNow(now);
    lastFrame_ = now_;
    timers_.run(now_);
    tweens_.step(now_);
    frames_.run(now_);
    release_queue::flush();
}

std::optional<double> Engine::nextFrameTime() const {
    std::optional<double> next = timers_.nextDue();
    const auto needBy = [&next](double time) {
        if (!next || time < *next) next = time;
    };
    const double nextStep = std::max(lastFrame_ + kFrameMs, now_);
    if (frames_.count() > 0 || touches_.held()) needBy(nextStep);
    if (const auto begin = tweens_.earliestBegin()) needBy(*begin > now_ ? *begin : nextStep);
    return next;
}

bool Engine::touch(TouchPhase phase, Point point, double now) {
    setNow(now);
    const bool handled = touches_.dispatch(phase, point, now_, platform_.pixels());
    release_queue::flush();
    return handled;
}

bool Engine::key(const KeyEvent& event, double now) {
    setNow(now);
    const bool handled = keys_.dispatch(event);
    release_queue::flush();
    return handled;
}

void Engine::deliver(double now, const std::function<void()>& fn) {
    setNow(now);
    if (fn) fn();
    release_queue::flush();
}

}  // namespace zv::engine
