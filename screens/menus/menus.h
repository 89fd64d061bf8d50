#pragma once

#include "shell/state/app_state.h"

namespace zv::screens {

// Registers the registries' menus, their search screens and the nearest-establishments locator.
void registerMenus(shell::AppState& state);

}  // namespace zv::screens
