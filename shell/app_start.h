#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace zv::shell {

struct AppState;

// What the app takes from its settings.
struct AppSettings {
    // Scheme and host of the registries' web services, e.g. "https://registry.example".
    std::string serviceBase;
    // The support address the message screen writes to.
    std::string supportAddress;
};

// The start sequence: builds the app's state, its bars and screens on the engine's stage, and
// switches to the splash. The caller keeps the state for the whole run.
[[nodiscard]] std::shared_ptr<AppState> start(engine::Engine& engine, const AppSettings& settings);

}  // namespace zv::shell
