#pragma once

#include "shell/state/app_state.h"

namespace zv::screens {

// Registers the registries' detail screens.
void registerDetails(shell::AppState& state);

}  // namespace zv::screens
