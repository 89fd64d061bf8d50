#pragma once

#include "shell/state/app_state.h"

namespace zv::screens {

// Registers the registries' result lists.
void registerLists(shell::AppState& state);

}  // namespace zv::screens
