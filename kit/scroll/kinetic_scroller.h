#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/frame_listeners.h"
#include "engine/geometry.h"
#include "engine/tweens.h"
#include "kit/scroll/scroll_band.h"
#include "kit/scroll/scroll_bar.h"
#include "kit/scroll/scroll_physics.h"

namespace zv::engine {
class DisplayObject;
class Engine;
}  // namespace zv::engine

namespace zv::kit {

// Puts ScrollPhysics on the engine for one scrolling object: the per-frame speed tracker while a
// finger is down, the per-frame momentum after the release, the glides as tweens on the object's
// y, and the object's scroll bar. The row list and the scroll view each own one.
//
// Everything it registers holds it weakly; when it goes, its jobs and its glide go with it.
class KineticScroller : public std::enable_shared_from_this<KineticScroller> {
  public:
    static constexpr double kEndGlideMs = 400;

    struct Setup {
        std::weak_ptr<engine::DisplayObject> target;
        // The band and the content's height now.
        std::function<ScrollBand()> band;
        // Runs when a glide to the lower end (or from below back to the top) has ended.
        std::function<void()> onLowerGlideEnd;
    };

    static std::shared_ptr<KineticScroller> make(engine::Engine& engine, Setup setup);
    ~KineticScroller();
    KineticScroller(const KineticScroller&) = delete;
    KineticScroller& operator=(const KineticScroller&) = delete;

    // A finger comes down at touchY: the glide and the momentum stop where they are, the speed
    // tracker starts afresh and the bar fades in.
    void press(double touchY);
    // The finger moved to touchY: the object follows, at half speed beyond an end.
    void drag(double touchY);
    // The finger lifted at `time`: momentum runs from the next frame on.
    void release(double time);
    void dropSpeed() { physics_.dropSpeed(); }
    // Stops the tracker and the momentum; the bar fades out.
    void stopJobs();
    // Glides the object's y to `y` in `ms` with quadratic ease-out; stops the momentum.
    void glideTo(double y, double ms, std::function<void()> done = {});
    void cancelGlide();
    bool gliding() const;
    bool coasting() const { return momentum_.has_value(); }
    bool tracking() const { return tracker_.has_value(); }

    void setBar(std::unique_ptr<ScrollBar> bar) { bar_ = std::move(bar); }
    std::unique_ptr<ScrollBar> takeBar() { return std::move(bar_); }
    ScrollBar* bar() const { return bar_.get(); }
    void placeBar();

    const ScrollPhysics& physics() const { return physics_; }
    ScrollBand band() const { return setup_.band(); }
    // The rectangle the object is seen in, in its own frame: the visible width, from the band's
    // top to its foot. Empty while the object is gone.
    engine::Bounds visibleBand() const;

  private:
    KineticScroller(engine::Engine& engine, Setup setup);
    void startTracker();
    void stopTracker();
    void startMomentum();
    void stopMomentum();
    void momentumFrame(double time);
    std::shared_ptr<engine::DisplayObject> liveTarget() const;

    engine::Engine& engine_;
    Setup setup_;
    ScrollPhysics physics_;
    std::optional<engine::ListenerId> tracker_;
    std::optional<engine::ListenerId> momentum_;
    std::optional<engine::TweenId> glide_;
    std::unique_ptr<ScrollBar> bar_;
};

}  // namespace zv::kit
