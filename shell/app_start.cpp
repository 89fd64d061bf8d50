/*
 * Brings the app up in a fixed order: the state, the scene view, the two bottom bars over it, the
 * screens and last the switch to the splash.
 */
#include "shell/app_start.h"

#include "shell/bars/bottom_bars.h"
#include "shell/splash/splash_screen.h"
#include "shell/state/app_state.h"

namespace zv::shell {

std::shared_ptr<AppState> start(engine::Engine& engine, const AppSettings& settings,
                                const std::function<void(AppState&)>& registerScreens) {
    // The state, with the screen metrics, before anything is built.
    auto state = std::make_shared<AppState>(engine, settings);
    state->mainGroup = engine::Group::make();
    engine.stage()->insert(state->mainGroup);
    state->mainGroup->insert(engine.scenes().view());
    // The tabs' handlers keep a reference to this state, so it must outlive both bars.
    state->tabBarGroup1 = makeBottomBar(*state, 1);
    state->mainGroup->insert(state->tabBarGroup1);
    state->tabBarGroup2 = makeBottomBar(*state, 2);
    state->mainGroup->insert(state->tabBarGroup2);
    // Registered before the switch below, which asks for the splash by name.
    registerScreens(*state);
    engine.scenes().gotoScene(SplashScreen::kName, engine::SceneEffect::None);
    return state;
}

}  // namespace zv::shell
