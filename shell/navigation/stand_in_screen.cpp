/*
 * Builds a placeholder page for any registry and kind. backFor() decides about the back button for
 * both the constructor and build(), so the button on show and the Android back key always agree.
 */
#include "shell/navigation/stand_in_screen.h"

#include "engine/text.h"
#include "shell/navigation/chrome.h"

namespace zv::shell {

namespace {
// The first screen of a stack has nothing beneath it to go back to.
BackButton backFor(RegistryTag tag, ScreenKind kind) {
    return moduleName(kind, tag) == firstScreen(tag) ? BackButton::None : BackButton::Shown;
}
}  // namespace

StandInScreen::StandInScreen(ScreenKey key, AppState& state, RegistryTag tag, ScreenKind kind)
    : StackScreen(key, state, tag, backFor(tag, kind)), kind_(kind) {}

void StandInScreen::build() {
    insert(whitePage(state_));
    // Left empty for a first screen, which makes navigationBar() leave out the button image and
    // its callback.
    kit::ButtonHandler back;
    if (backFor(tag_, kind_) == BackButton::Shown) {
        back = guard([this](const engine::TouchEvent&) { return GoBack(); });
    }
    auto bar = navigationBar(state_, registry(tag_).title, std::move(back));
    insert(bar);
    auto name = engine::Text::make(moduleName(kind_, tag_), engine::kSystemFont, 14);
    name->setTextColor({0, 0, 0, 255});
    name->setPosition(state_.screenX + state_.screenWidth / 2, bar->contentBounds().yMax + 40);
    insert(name);
}

}  // namespace zv::shell
