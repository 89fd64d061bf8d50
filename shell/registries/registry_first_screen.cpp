/*
 * Assembles a registry's opening page entirely in the constructor, so the object is complete as
 * soon as make() returns it.
 */
#include "shell/registries/registry_first_screen.h"

#include "engine/shapes.h"
#include "kit/ui/nav_bar.h"

namespace zv::shell {

std::shared_ptr<RegistryFirstScreen> RegistryFirstScreen::make(AppState& state, RegistryTag tag) {
    return std::make_shared<RegistryFirstScreen>(state, tag);
}

// No back button is asked for, and the bar's options carry no back image or callback to match.
RegistryFirstScreen::RegistryFirstScreen(AppState& state, RegistryTag tag)
    : StackScreen(state, tag, BackButton::None) {
    auto page =
        engine::Rectangle::make(state.screenWidth, state.screenHeight, {255, 255, 255, 255});
    // Both parts are placed from the visible screen's origin, which need not be zero: with screenX
    // = -20 and a width of 360, the page covers -20 to 340 and the bar is centred at 160.
    page->setReferencePoint(engine::ReferencePoint::TopLeft);
    page->setPosition(state.screenX, state.screenY);
    insert(page);
    auto nav = kit::CreateNavBar(state.engine, {.navBarImage = "assets/navBar/navBar.png",
                                                .title = registryInfo(tag).title,
                                                .titleColor = {255, 255, 255, 255},
                                                .yOffSet = 13});
    nav->setReferencePoint(engine::ReferencePoint::TopCenter);
    nav->setPosition(state.screenX + state.screenWidth / 2, state.screenY);
    insert(nav);
}

}  // namespace zv::shell
