/*
 * Turns finger positions and frame ticks into y positions for one target. press registers a
 * tracker that feeds the target's y to physics_ on each frame; release swaps it for a momentum
 * listener, which moves the target until physics_ reports rest or asks for an end glide, run as a
 * tween. An empty optional id means that the job is not registered, and the stop methods restore
 * that state, so calling them twice does nothing more.
 */
#include "kit/scroll/kinetic_scroller.h"

#include "engine/engine.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

// The constructor is private, and the frame listeners need weak_from_this, which works only once a
// shared_ptr owns the object.
std::shared_ptr<KineticScroller> KineticScroller::make(engine::Engine& engine, Setup setup) {
    return std::shared_ptr<KineticScroller>(new KineticScroller(engine, std::move(setup)));
}

KineticScroller::KineticScroller(engine::Engine& engine, Setup setup)
    : engine_(engine), setup_(std::move(setup)) {}

KineticScroller::~KineticScroller() {
    stopTracker();
    stopMomentum();
    // The tween acts on the target, which can outlive this object, so it is cancelled here instead
    // of being left to run.
    cancelGlide();
}

std::shared_ptr<engine::DisplayObject> KineticScroller::liveTarget() const {
    auto target = setup_.target.lock();
    return target && !target->isRemoved() ? target : nullptr;
}

engine::Bounds KineticScroller::visibleBand() const {
    auto target = setup_.target.lock();
    if (!target) return {};
    const auto screen = VisibleScreen::of(engine_.platform().metrics());
    const ScrollBand b = band();
    // The band lies in the frame the object moves in, its parent's.
    const engine::Point a = target->parentToLocal({screen.left(), b.top});
    const engine::Point c = target->parentToLocal({screen.right(), b.foot()});
    return engine::Bounds::of(a.x, a.y, c.x, c.y);
}

void KineticScroller::press(double touchY) {
    cancelGlide();
    stopMomentum();
    physics_.press(touchY);
    // A press while an earlier touch never ended restarts its tracker rather than adding one.
    stopTracker();
    startTracker();
    if (bar_) bar_->fadeIn();
}

void KineticScroller::drag(double touchY) {
    auto target = liveTarget();
    if (!target) return;
    target->setY(physics_.drag(touchY, target->y(), band()));
    placeBar();
}

void KineticScroller::release(double time) {
    physics_.release(time);
    stopTracker();
    startMomentum();
}

// A running glide is left alone; a caller that wants the target still also calls cancelGlide, as
// RowList::cleanUp does.
void KineticScroller::stopJobs() {
    stopTracker();
    stopMomentum();
    physics_.stop();
    if (bar_) bar_->fadeOut();
}

void KineticScroller::glideTo(double y, double ms, std::function<void()> done) {
    auto target = liveTarget();
    // With the target gone nothing changes and done is never called.
    if (!target) return;
    stopMomentum();
    cancelGlide();
    glide_ = engine_.tween(
        target,
        {.time = ms, .easing = engine::Easing::OutQuad, .y = y, .onComplete = std::move(done)});
}

void KineticScroller::cancelGlide() {
    if (glide_) engine_.cancelTween(*glide_);
    glide_.reset();
}

bool KineticScroller::gliding() const {
    // glide_ keeps its id after the tween has ended, so the engine has to be asked.
    return glide_ && engine_.tweens().running(*glide_);
}

void KineticScroller::placeBar() {
    auto target = setup_.target.lock();
    if (bar_ && target) bar_->place(target->y(), band());
}

void KineticScroller::startTracker() {
    tracker_ = engine_.frames().add([weak = weak_from_this()](double time) {
        auto self = weak.lock();
        if (!self) return;
        if (auto target = self->liveTarget()) {
            self->physics_.track(time, target->y());
        } else {
            self->stopJobs();
        }
    });
}

void KineticScroller::stopTracker() {
    if (tracker_) engine_.frames().remove(*tracker_);
    tracker_.reset();
}

void KineticScroller::startMomentum() {
    // A second listener would overwrite the first one's id, and the first could then no longer be
    // removed.
    if (momentum_) return;
    momentum_ = engine_.frames().add([weak = weak_from_this()](double time) {
        if (auto self = weak.lock()) self->momentumFrame(time);
    });
}

void KineticScroller::stopMomentum() {
    if (momentum_) engine_.frames().remove(*momentum_);
    momentum_.reset();
}

void KineticScroller::momentumFrame(double time) {
    auto target = liveTarget();
    if (!target) {
        stopJobs();
        return;
    }
    const ScrollBand b = band();
    const ScrollPhysics::Frame f = physics_.coast(time, target->y(), b);
    if (!f.ran) return;
    if (f.cameToRest) {
        // Only the listener goes; f still carries this last frame's y, which is applied below.
        stopMomentum();
        if (bar_) bar_->fadeOut();
    }
    target->setY(f.y);
    placeBar();
    if (f.glide == ScrollPhysics::EndGlide::None) return;

    // A glide to the upper end gets no end action. For the others the callback is looked up again
    // when the tween completes.
    std::function<void()> done;
    if (f.glide != ScrollPhysics::EndGlide::UpperEnd && setup_.onLowerGlideEnd) {
        done = [weak = weak_from_this()] {
            auto self = weak.lock();
            if (self && self->setup_.onLowerGlideEnd) self->setup_.onLowerGlideEnd();
        };
    }
    glideTo(f.glideTarget, kEndGlideMs, std::move(done));
    if (bar_) bar_->fadeOut();
}

}  // namespace zv::kit
