#pragma once

#include "shell/state/app_state.h"

namespace zv::screens {

// Registers the registries' filter listings.
void registerListings(shell::AppState& state);

}  // namespace zv::screens
