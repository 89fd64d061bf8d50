/*
 * Moves between the screens of one registry by changing its stack in AppState and then asking the
 * scene host for the screen now on top. A step first marks the screen as stepping and drops its
 * back-key listener, and clean() ends whatever is still pending.
 */
#include "shell/state/stack_screen.h"

namespace zv::shell {

StackScreen::StackScreen(AppState& state, RegistryTag tag, BackButton back)
    : state_(state), tag_(tag), back_(back), transitions_(state.engine) {}

void StackScreen::listenForBackKey() {
    // A non-zero id means a listener is registered, so a second call adds none.
    if (back_ != BackButton::Shown || backKey_ != 0) return;
    if (state_.engine.platform().platformName() != "Android") return;
    auto weak = std::weak_ptr<engine::DisplayObject>(shared_from_this());
    backKey_ = state_.engine.keys().add([this, weak](const engine::KeyEvent& event) {
        // The listener is removed with the screen; the weak check guards a release in between.
        auto self = weak.lock();
        if (!self || self->isRemoved()) return false;
        return BackKeyListener(event);
    });
}

void StackScreen::removeBackKeyListener() {
    if (backKey_ != 0) state_.engine.keys().remove(backKey_);
    backKey_ = 0;
}

bool StackScreen::BackKeyListener(const engine::KeyEvent& event) {
    if (event.name != "back" || event.phase != engine::KeyPhase::Up) return false;
    return GoBack();
}

void StackScreen::PushScreen(const std::string& moduleName) {
    // stepping_ is not set back to false, so one screen object makes at most one step, forward or
    // back.
    if (stepping_) return;
    stepping_ = true;
    removeBackKeyListener();
    state_.sceneTable(tag_).push_back(moduleName);
    state_.engine.scenes().gotoScene(moduleName, engine::SceneEffect::SlideFromRight);
}

bool StackScreen::GoBack() {
    auto& stack = state_.sceneTable(tag_);
    // One back step per screen, and never below the registry's first screen.
    if (stepping_ || stack.size() < 2) return true;
    stepping_ = true;
    removeBackKeyListener();
    if (clearsFocusOnBack_) state_.engine.platform().widgets().setKeyboardFocus(nullptr);
    stack.pop_back();
    // A copy, because the timer reads the name after this call has returned and the stack may have
    // changed by then.
    const std::string target = stack.back();
    auto weak = std::weak_ptr<engine::DisplayObject>(shared_from_this());
    auto& engine = state_.engine;
    pendingBack_ = engine.after(10, [&engine, weak, target] {
        auto self = weak.lock();
        if (!self || self->isRemoved()) return;
        engine.scenes().gotoScene(target, engine::SceneEffect::SlideFromLeft);
    });
    return true;
}

void StackScreen::clean() {
    removeBackKeyListener();
    if (pendingBack_ != 0) state_.engine.cancelTimer(pendingBack_);
    pendingBack_ = 0;
    // The fades end before cleanScreen(), so the derived clean-up runs with none of them still
    // tracked.
    CancelTransitions();
    cleanScreen();
}

}  // namespace zv::shell
