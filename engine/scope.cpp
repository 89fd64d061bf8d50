/*
 * Starts timers, frame callbacks, key listeners and tweens at the engine and keeps their ids, so
 * that one call can cancel whatever is left of them. The scope goes from open to closed to ended:
 * closing only raises a flag, ending also cancels and empties the lists. Callbacks are wrapped
 * before they reach the engine, and a start that the scope's state forbids returns the id 0. The
 * engine is held by reference and must outlive the scope, whose destructor still calls it.
 */
#include "engine/scope.h"

#include <algorithm>

namespace zv::engine {

Scope::Scope(Engine& engine) : engine_(engine) {}

Scope::~Scope() {
    end();
}

// Cancels nothing by itself. Afterwards after() refuses work meant for an open scope, but still
// takes timers of the other kind until end().
void Scope::close() {
    flags_->closed = true;
}

void Scope::end() {
    // The destructor calls this again after an explicit end(), which must then do nothing.
    if (flags_->ended) return;
    // Both flags go up before the cancelling, so after() already refuses new timers while the
    // lists are being walked.
    flags_->closed = true;
    flags_->ended = true;
    for (auto id : timers_) engine_.cancelTimer(id);
    for (auto id : frames_) engine_.frames().remove(id);
    for (auto id : keys_) engine_.keys().remove(id);
    for (auto id : tweens_) engine_.cancelTween(id);
    timers_.clear();
    frames_.clear();
    keys_.clear();
    tweens_.clear();
    // No cancelling of their own is needed: fade() starts its tweens through tween(), so their ids
    // were in tweens_ too.
    fades_.clear();
}

// Runs before a new timer or tween is added. Frame and key listeners are left out, since they have
// no end of their own and stay until removed.
void Scope::forgetFinished() {
    // Keeps the lists as short as what is still running, however long the screen lives.
    std::erase_if(timers_, [this](TimerId id) { return !engine_.timers().pending(id); });
    std::erase_if(tweens_, [this](TweenId id) { return !engine_.tweens().running(id); });
    std::erase_if(fades_, [this](TweenId id) { return !engine_.tweens().running(id); });
}

TimerId Scope::after(double delayMs, std::function<void()> fn, Runs runs) {
    if (flags_->ended || (runs == Runs::WhileOpen && flags_->closed)) return 0;
    forgetFinished();
    std::function<void()> run;
    if (runs == Runs::WhileOpen) {
        run = guard(std::move(fn));
    } else {
        // The timer holds the flags weakly, so it does not keep them alive: fn still runs after
        // close(), but not once the scope has ended or its flags are gone.
        run = [flags = std::weak_ptr<const Flags>(flags_), fn = std::move(fn)] {
            auto f = flags.lock();
            if (f && !f->ended) fn();
        };
    }
    const auto id = engine_.after(delayMs, std::move(run));
    timers_.push_back(id);
    return id;
}

void Scope::cancelTimer(TimerId id) {
    engine_.cancelTimer(id);
    std::erase(timers_, id);
}

ListenerId Scope::everyFrame(std::function<void(double)> fn) {
    if (!isOpen()) return 0;
    const auto id = engine_.frames().add(guard(std::move(fn)));
    frames_.push_back(id);
    return id;
}

void Scope::stopEveryFrame(ListenerId id) {
    engine_.frames().remove(id);
    std::erase(frames_, id);
}

ListenerId Scope::onKey(std::function<bool(const KeyEvent&)> fn) {
    if (!isOpen()) return 0;
    const auto id = engine_.keys().add(guard(std::move(fn)));
    keys_.push_back(id);
    return id;
}

void Scope::removeKeyListener(ListenerId id) {
    engine_.keys().remove(id);
    std::erase(keys_, id);
}

TweenId Scope::tween(const std::shared_ptr<DisplayObject>& target, TweenSpec params) {
    if (!isOpen()) return 0;
    forgetFinished();
    // An empty callback stays empty instead of becoming a wrapper around nothing.
    if (params.onComplete) params.onComplete = guard(std::move(params.onComplete));
    const auto id = engine_.tween(target, std::move(params));
    tweens_.push_back(id);
    return id;
}

TweenId Scope::fade(const std::shared_ptr<DisplayObject>& target, TweenSpec params) {
    const auto id = tween(target, std::move(params));
    // An id of 0 means that tween() refused and nothing runs, so there is nothing to remember.
    if (id != 0) fades_.push_back(id);
    return id;
}

// Stops the tweens begun by fade() and leaves those begun by tween(): with tweens_ 4, 5, 6 and
// fades_ 5, it cancels 5 and keeps 4 and 6.
void Scope::CancelTransitions() {
    for (auto id : fades_) engine_.cancelTween(id);
    std::erase_if(tweens_, [this](TweenId id) {
        return std::find(fades_.begin(), fades_.end(), id) != fades_.end();
    });
    // Cleared last, because the erase above looks the ids up in this list.
    fades_.clear();
}

}  // namespace zv::engine
