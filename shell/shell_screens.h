#pragma once

#include "shell/state/app_state.h"

namespace zv::shell {

// Registers the shell's own screen modules with the scene host: splash, home, message and about.
void registerShellScreens(AppState& state);

}  // namespace zv::shell
