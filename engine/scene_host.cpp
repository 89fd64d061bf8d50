#include "engine/scene_host.h"

#include "engine/engine.h"
#include "engine/fault.h"

namespace zv::engine {

SceneHost::SceneHost(Engine& engine) : engine_(engine), view_(Group::make()) {}

SceneHost::~SceneHost() {
    for (TweenId id : tweens_) engine_.cancelTween(id);
}

void SceneHost::registerScreen(const std::string& name, ScreenFactory factory) {
    factories_[name] = std::move(factory);
}

void SceneHost::finishTransition() {
    for (TweenId id : tweens_) engine_.cancelTween(id);
    tweens_.clear();
    if (current_) {
        current_->setPosition(0, 0);
        current_->setAlpha(1);
    }
    if (leaving_) {
        leaving_->removeSelf();
        leaving_.reset();
    }
    engine_.touches().setBlocked(false);
}

bool SceneHost::gotoScene(const std::string& name, SceneEffect effect) {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        reportFault("no screen module named \"" + name + "\"");
        return false;
    }
    // Built before anything changes: a factory that builds nothing leaves the screen on show as
    // it was, not cleaned.
    auto next = it->second();
    if (!next) {
        reportFault("the screen module \"" + name + "\" built nothing");
        return false;
    }
    finishTransition();

    auto previous = std::move(current_);
    // The leaving screen stops its listeners, timers and requests at once, so nothing of it runs
    // while the effect plays.
    if (previous) previous->clean();
    current_ = next;
    currentName_ = name;
    view_->insert(next);

    if (!previous || effect == SceneEffect::None) {
        if (previous) previous->removeSelf();
        return true;
    }
    leaving_ = previous;
    engine_.touches().setBlocked(true);
    const double width = engine_.platform().metrics().screenWidth();
    // The host lives as long as the engine, and cancels its tweens when it goes, so `this` is safe.
    auto done = [this, token = std::weak_ptr<Screen>(next)] {
        // Only the transition that shows this very screen may end it.
        if (token.lock() == current_) finishTransition();
    };
    switch (effect) {
        case SceneEffect::CrossFade:
            next->setAlpha(0);
            tweens_.push_back(
                engine_.tween(next, {.time = kFadeMs, .alpha = 1.0, .onComplete = done}));
            tweens_.push_back(engine_.tween(previous, {.time = kFadeMs, .alpha = 0.0}));
            break;
        case SceneEffect::SlideFromRight:
        case SceneEffect::SlideFromLeft: {
            const double dir = effect == SceneEffect::SlideFromRight ? 1 : -1;
            next->setX(dir * width);
            TweenSpec in{.time = kSlideMs, .easing = Easing::OutQuad, .x = 0.0, .onComplete = done};
            TweenSpec out{.time = kSlideMs, .easing = Easing::OutQuad, .x = -dir * width};
            tweens_.push_back(engine_.tween(next, std::move(in)));
            tweens_.push_back(engine_.tween(previous, std::move(out)));
            break;
        }
        case SceneEffect::None:
            break;
    }
    return true;
}

}  // namespace zv::engine
