#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/frame_listeners.h"
#include "engine/group.h"
#include "engine/keys.h"
#include "engine/scene_host.h"
#include "engine/services.h"
#include "engine/timers.h"
#include "engine/touch.h"
#include "engine/tweens.h"

namespace zv::engine {

// The runtime of the app: one thread, one loop. A platform drives it: frames at 30 per second
// while something moves, and touches, keys and completions between frames, each as one event.
// After each event, objects removed while it was handled are released.
//
// The order of one frame: due timers, tweens (their completions run), per-frame listeners, then
// the release of removed objects; the platform draws after it.
class Engine {
  public:
    static constexpr double kFramesPerSecond = 30;
    static constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return platform_; }
    // The root of the display: content coordinates, clipped to the platform's visible screen.
    const std::shared_ptr<Group>& stage() const { return stage_; }
    SceneHost& scenes() { return *scenes_; }

    // The millisecond clock.
    double now() const { return now_; }

    // Timers, tweens, frame and key listeners.
    TimerId after(double delayMs, std::function<void()> fn) {
        return timers_.after(now_, delayMs, std::move(fn));
    }
    void cancelTimer(TimerId id) { timers_.cancel(id); }
    TweenId tween(const std::shared_ptr<DisplayObject>& target, TweenSpec params) {
        return tweens_.start(now_, target, std::move(params));
    }
    void cancelTween(TweenId id) { tweens_.cancel(id); }
    FrameListeners& frames() { return frames_; }
    KeyListeners& keys() { return keys_; }
    TouchDispatcher& touches() { return touches_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }

    // Entry points for the platform.
    void frame(double now);
    bool touch(TouchPhase phase, Point point, double now);
    bool key(const KeyEvent& event, double now);
    // Runs a completion (HTTP, location, alert button, text field) as one event.
    void deliver(double now, const std::function<void()>& fn);

    // When the platform must step the next frame, on the runtime clock: one frame after the last
    // one while a tween runs, a per-frame listener is registered or a finger is down (at once when
    // that time has passed, as after a still spell); a delayed tween's beginning or the earliest
    // timer's due time otherwise; nothing on a still screen, which then costs no work at all.
    std::optional<double> nextFrameTime() const;

  private:
    void setNow(double now);
    Platform& platform_;
    double now_ = 0;
    // The frame pace follows the frames stepped, not the events between them: a stream of touch
    // moves must not keep pushing the next frame away.
    double lastFrame_ = 0;
    std::shared_ptr<Group> stage_;
    Timers timers_;
    Tweens tweens_;
    FrameListeners frames_;
    KeyListeners keys_;
    TouchDispatcher touches_;
    std::unique_ptr<SceneHost> scenes_;
};

}  // namespace zv::engine
