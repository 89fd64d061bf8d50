#pragma once

#include "shell/state/app_state.h"

namespace zv::shell {

// Registers every screen module of the app with the scene host: the shell's own screens and
// each family of the registries' screens.
void registerScreens(AppState& state);

}  // namespace zv::shell
