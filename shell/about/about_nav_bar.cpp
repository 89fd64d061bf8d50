#include "shell/about/about_nav_bar.h"

#include "kit/ui/nav_bar.h"

namespace zv::shell {

std::shared_ptr<engine::Group> makeAboutNavBar(AppState& state) {
    // No bar callback: a tap on the bar is taken and does nothing.
    auto bar = kit::CreateNavBar(state.engine, {.navBarImage = "assets/navBar/navBar.png",
                                                .title = "ACERCA DE",
                                                .titleColor = {255, 255, 255, 255},
                                                .yOffSet = 13});
    // The bar image is centred on the group's y = 0.
    bar->setPosition(state.screenX, state.screenY - bar->localBounds().yMin);
    return bar;
}

}  // namespace zv::shell
