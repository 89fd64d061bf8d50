/*
 * Gives the shared state its starting values: every registry's stack holds its first screen, and
 * the screen's edges are copied once from the visible screen.
 */
#include "shell/state/app_state.h"

#include "shell/state/bottom_bar.h"

namespace zv::shell {

AppState::AppState(engine::Engine& e, AppSettings s) : engine(e), settings(std::move(s)) {
    for (const auto& r : kRegistries) sceneTable(r.tag) = {firstScreen(r.tag)};
    const auto screen = visibleScreen();
    screenX = screen.left();
    screenY = screen.top();
    screenWidth = screen.width();
    screenHeight = screen.height();
}

AppState::~AppState() {
    if (mainGroup) mainGroup->removeSelf();
}

BottomBar& AppState::bar(int number) {
    // Any number but 2 means bar 1. The bars must exist here; barHeight can be asked earlier.
    return number == 2 ? *tabBarGroup2 : *tabBarGroup1;
}

double AppState::barHeight(int number) const {
    const auto& b = number == 2 ? tabBarGroup2 : tabBarGroup1;
    return b ? b->barHeight() : 0;
}

}  // namespace zv::shell
