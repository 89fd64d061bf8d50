#pragma once

#include <memory>

#include "engine/engine.h"
#include "shell/state/app_settings.h"
#include "shell/state/app_state.h"

namespace zv::app {

// The composition root: every screen module of the app, the shell's own and each family of the
// registries' screens, registered with the scene host.
void registerScreens(shell::AppState& state);

// The shell's start sequence with every screen module registered.
[[nodiscard]] std::shared_ptr<shell::AppState> start(engine::Engine& engine,
                                                     const shell::AppSettings& settings);

}  // namespace zv::app
