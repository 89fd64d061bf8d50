#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "shell/state/app_settings.h"

namespace zv::shell {

struct AppState;

// The start sequence: builds the app's state and its bars on the engine's stage, registers the
// screen modules with `registerScreens` (the app's composition root, which knows every family),
// and switches to the splash. The caller keeps the state for the whole run.
[[nodiscard]] std::shared_ptr<AppState> start(
    engine::Engine& engine, const AppSettings& settings,
    const std::function<void(AppState&)>& registerScreens);

}  // namespace zv::shell
