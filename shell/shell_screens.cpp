/*
 * Registers four screens through one template, so they are all built by AppScreen::make in its
 * fixed order of build, Init and finish.
 */
#include "shell/shell_screens.h"

#include "shell/about/about_screen.h"
#include "shell/home/home_screen.h"
#include "shell/message/message_screen.h"
#include "shell/splash/splash_screen.h"

namespace zv::shell {

namespace {
template <class S>
void registerShellScreen(AppState& state) {
    // Each call of the factory makes a new screen, so nothing is kept from an earlier visit in the
    // screen itself.
    state.engine.scenes().registerScreen(S::kName, [&state] { return AppScreen::make<S>(state); });
}
}  // namespace

void registerShellScreens(AppState& state) {
    registerShellScreen<SplashScreen>(state);
    registerShellScreen<HomeScreen>(state);
    registerShellScreen<MessageScreen>(state);
    registerShellScreen<AboutScreen>(state);
}

}  // namespace zv::shell
