#pragma once

#include <memory>

#include "shell/state/stack_screen.h"

namespace zv::shell {

// The first screen of a registry whose own screens are not built yet: the navigation bar with the
// registry's title over a plain page.
class RegistryFirstScreen : public StackScreen {
  public:
    static std::shared_ptr<RegistryFirstScreen> make(AppState& state, RegistryTag tag);
    RegistryFirstScreen(AppState& state, RegistryTag tag);
};

}  // namespace zv::shell
