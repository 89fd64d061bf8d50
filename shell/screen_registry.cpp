/*
 * Fills the scene host with factories keyed by module name, first for the four fixed screens and
 * then for one opening screen per row of the registry table.
 */
#include "shell/screen_registry.h"

#include "shell/about/about_screen.h"
#include "shell/home/home_screen.h"
#include "shell/message/message_screen.h"
#include "shell/registries/registry_first_screen.h"
#include "shell/splash/splash_screen.h"

namespace zv::shell {

void RegisterScreens(AppState& state) {
    auto& host = state.engine.scenes();
    host.registerScreen(SplashScreen::kName, [&state] { return SplashScreen::make(state); });
    host.registerScreen(HomeScreen::kName, [&state] { return HomeScreen::make(state); });
    host.registerScreen(MessageScreen::kName, [&state] { return MessageScreen::make(state); });
    host.registerScreen(AboutScreen::kName, [&state] { return AboutScreen::make(state); });
    for (const auto& info : kRegistries) {
        // Each factory carries its own copy of the tag, since it runs after the loop has moved on,
        // and that tag picks the registry whose title is shown.
        host.registerScreen(info.firstScreen, [&state, tag = info.tag] {
            return RegistryFirstScreen::make(state, tag);
        });
    }
}

}  // namespace zv::shell
