#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace zv::engine {

// Everything one screen has started on the runtime: its timers, per-frame and key listeners and
// tweens, and the fades among them. The screen owns its scope, and the scope has two ends:
// close() when the screen has asked to leave (it takes no more input and starts nothing), end()
// when it leaves (everything it started stops). What the scope guards runs only while it is open,
// so a callback needs no other check that its screen is still there.
class Scope {
  public:
    // Whether a timer may still run once the scope is closed (a step the screen asked for).
    enum class Runs { WhileOpen, UntilEnd };

    explicit Scope(Engine& engine);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Engine& engine() const { return engine_; }
    bool isOpen() const { return !flags_->closed; }
    bool hasEnded() const { return flags_->ended; }
    // No more input nor new work; what runs goes on until end().
    void close();
    // Stops every timer, listener and tween of the scope. Idempotent.
    void end();

    // `fn`, to run only while the scope is open; closed, it does nothing and returns a default
    // value (false for a touch handler). The wrapper may outlive the scope safely.
    template <class F>
    auto guard(F fn) const {
        return [flags = std::weak_ptr<const Flags>(flags_),
                fn = std::move(fn)](auto&&... args) mutable {
            using R = decltype(fn(std::forward<decltype(args)>(args)...));
            auto f = flags.lock();
            if (!f || f->closed) {
                if constexpr (std::is_void_v<R>) {
                    return;
                } else {
                    return R{};
                }
            }
            return fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Each returns 0 and starts nothing once the scope is closed (a step timer: once ended).
    TimerId after(double delayMs, std::function<void()> fn, Runs runs = Runs::WhileOpen);
    void cancelTimer(TimerId id);
    ListenerId everyFrame(std::function<void(double frameTime)> fn);
    void stopEveryFrame(ListenerId id);
    ListenerId onKey(std::function<bool(const KeyEvent&)> fn);
    void removeKeyListener(ListenerId id);
    TweenId tween(const std::shared_ptr<DisplayObject>& target, TweenSpec params);
    // A tween that belongs to the screen's current set of fades.
    TweenId fade(const std::shared_ptr<DisplayObject>& target, TweenSpec params);
    // Stops the current set of fades where they stand, before a new set starts, so that two sets
    // never fight over one object.
    void CancelTransitions();

  private:
    struct Flags {
        bool closed = false;
        bool ended = false;
    };
    void forgetFinished();
    Engine& engine_;
    std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    std::vector<TimerId> timers_;
    std::vector<ListenerId> frames_;
    std::vector<ListenerId> keys_;
    std::vector<TweenId> tweens_;
    std::vector<TweenId> fades_;
};

}  // namespace zv::engine
