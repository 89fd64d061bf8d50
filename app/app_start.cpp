/*
 * Ties the screens to the shell: start passes registerScreens to the shell's start sequence as a
 * callback, and that function registers the shell's own screens, then four screen families, on the
 * one state it is given.
 */
#include "app/app_start.h"

#include "screens/details/details.h"
#include "screens/listings/listings.h"
#include "screens/lists/lists.h"
#include "screens/menus/menus.h"
#include "shell/app_start.h"
#include "shell/shell_screens.h"

namespace zv::app {

void registerScreens(shell::AppState& state) {
    shell::registerShellScreens(state);
    screens::registerMenus(state);
    screens::registerLists(state);
    screens::registerDetails(state);
    screens::registerListings(state);
}

std::shared_ptr<shell::AppState> start(engine::Engine& engine, const shell::AppSettings& settings) {
    return shell::start(engine, settings, registerScreens);
}

}  // namespace zv::app
