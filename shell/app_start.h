#pragma once

#include <memory>

#include "engine/engine.h"
#include "shell/state/app_settings.h"

namespace zv::shell {

struct AppState;

// The start sequence: builds the app's state, its bars and screens on the engine's stage, and
// switches to the splash. The caller keeps the state for the whole run.
[[nodiscard]] std::shared_ptr<AppState> start(engine::Engine& engine, const AppSettings& settings);

}  // namespace zv::shell
