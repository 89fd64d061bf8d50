/*
 * Ties the Menu and Search screen kinds to factories that make the right screen for a registry tag
 * when called.
 */
#include "screens/menus/menus.h"

#include "screens/menus/locator_screen.h"
#include "screens/menus/menu_screen.h"
#include "screens/menus/search_screen.h"
#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerMenus(shell::AppState& state) {
    shell::registerFamily(
        state, shell::ScreenKind::Menu,
        [](shell::AppState& s, shell::RegistryTag tag) -> std::shared_ptr<engine::Screen> {
            // The locator is the GeoTirva stack's first screen.
            if (const auto row = menuRow(tag)) {
                // MenuScreen takes the row by value, so it does not depend on this local optional.
                return shell::AppScreen::make<MenuScreen>(s, *row);
            }
            // Reached for a tag that kMenus does not list, so removing a row there turns that
            // registry's menu into the locator.
            return shell::AppScreen::make<LocatorScreen>(s);
        });
    shell::registerFamily(state, shell::ScreenKind::Search,
                          [](shell::AppState& s, shell::RegistryTag tag) {
                              return shell::AppScreen::make<SearchScreen>(s, tag);
                          });
}

}  // namespace zv::screens
