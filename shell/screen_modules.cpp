/*
 * Gives the scene host a factory for each module name; no screen is built here, only when the host
 * calls its factory.
 */
#include "shell/screen_modules.h"

#include "screens/details/details.h"
#include "screens/listings/listings.h"
#include "screens/lists/lists.h"
#include "screens/menus/menus.h"
#include "shell/about/about_screen.h"
#include "shell/home/home_screen.h"
#include "shell/message/message_screen.h"
#include "shell/splash/splash_screen.h"

namespace zv::shell {

namespace {
// S needs a static kName and a constructor taking a ScreenKey and the state, and must derive from
// AppScreen, which make() asserts. The factory keeps a reference to `state`, so the state must
// outlive the registration.
template <class S>
void registerShellScreen(AppState& state) {
    state.engine.scenes().registerScreen(S::kName, [&state] { return AppScreen::make<S>(state); });
}
}  // namespace

void registerScreens(AppState& state) {
    registerShellScreen<SplashScreen>(state);
    registerShellScreen<HomeScreen>(state);
    registerShellScreen<MessageScreen>(state);
    registerShellScreen<AboutScreen>(state);
    screens::registerMenus(state);
    screens::registerLists(state);
    screens::registerDetails(state);
    screens::registerListings(state);
}

}  // namespace zv::shell
