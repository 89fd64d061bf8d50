#pragma once

#include <functional>
#include <memory>

#include "engine/scene_host.h"
#include "shell/state/app_state.h"

namespace zv::shell {

using FamilyFactory = std::function<std::shared_ptr<engine::Screen>(AppState&, RegistryTag)>;

// Registers the screen of one kind for every registry of the table that has that kind, under the
// module name made from the two.
void registerFamily(AppState& state, ScreenKind kind, FamilyFactory make);

}  // namespace zv::shell
