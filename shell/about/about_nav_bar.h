#pragma once

#include <memory>

#include "engine/group.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// The navigation bar of the about screen, which the message screen shares: "ACERCA DE" in white,
// no back button, and a bar that does nothing when tapped. Centred on the visible screen with its
// top edge at the screen's top.
std::shared_ptr<engine::Group> makeAboutNavBar(AppState& state);

}  // namespace zv::shell
