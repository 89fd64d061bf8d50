#include "shell/navigation/stack_screen.h"

#include "engine/fault.h"

namespace zv::shell {

StackScreen::StackScreen(ScreenKey key, AppState& state, RegistryTag tag, BackButton back)
    : AppScreen(key, state), tag_(tag), back_(back) {}

void StackScreen::finish() {
    listenForBackKey();
}

void StackScreen::listenForBackKey() {
    if (back_ != BackButton::Shown || backKey_ != 0) return;
    if (engine().platform().platformName() != "Android") return;
    backKey_ = scope().onKey([this](const engine::KeyEvent& event) {
        // The scope holds the listener: it runs only while this screen is live.
        return BackKeyListener(event);
    });
}

void StackScreen::removeBackKeyListener() {
    if (backKey_ != 0) scope().removeKeyListener(backKey_);
    backKey_ = 0;
}

bool StackScreen::BackKeyListener(const engine::KeyEvent& event) {
    if (event.name != "back" || event.phase != engine::KeyPhase::Up) return false;
    return GoBack();
}

void StackScreen::PushScreen(const std::string& moduleName) {
    if (!isLive()) return;
    removeBackKeyListener();
    auto& stack = state_.sceneTable(tag_);
    stack.push_back(moduleName);
    // The arriving screen is built here, so it already finds itself on the stack; this screen
    // is cleaned when it has been built.
    if (!engine().scenes().gotoScene(moduleName, engine::SceneEffect::SlideFromRight)) {
        stack.pop_back();
        listenForBackKey();
    }
}

bool StackScreen::GoBack() {
    auto& stack = state_.sceneTable(tag_);
    // One back step per screen, and never below the registry's first screen.
    if (!isLive() || stack.size() < 2) return true;
    removeBackKeyListener();
    if (clearsFocusOnBack_) engine().platform().widgets().setKeyboardFocus(nullptr);
    const std::string leaving = stack.back();
    stack.pop_back();
    leave();
    // Dropped with the scope when another road replaced this screen within the 10 ms.
    scope().after(
        10,
        [this, leaving] {
            auto& host = engine().scenes();
            const auto& target = state_.sceneTable(tag_).back();
            if (!host.gotoScene(target, engine::SceneEffect::SlideFromLeft)) {
                // The host reported it; the stack stays true to the screen on show.
                state_.sceneTable(tag_).push_back(leaving);
            }
        },
        engine::Scope::Runs::UntilEnd);
    return true;
}

}  // namespace zv::shell
