#include "screens/menus/menus.h"

#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerMenus(shell::AppState& state) {
    shell::registerStandIns(state, shell::ScreenKind::Menu);
    shell::registerStandIns(state, shell::ScreenKind::Search);
}

}  // namespace zv::screens
