#pragma once

#include "shell/state/app_state.h"

namespace zv::shell {

// Registers every screen of the app with the scene host, by module name.
void RegisterScreens(AppState& state);

}  // namespace zv::shell
