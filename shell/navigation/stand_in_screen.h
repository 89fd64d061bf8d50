#pragma once

#include "shell/navigation/stack_screen.h"

namespace zv::shell {

// A registry screen whose own screen is still to be built: the white page and the navigation
// bar with the registry's title (and the back button when it is not the stack's first screen),
// over its module's name.
class StandInScreen : public StackScreen {
  public:
    StandInScreen(ScreenKey key, AppState& state, RegistryTag tag, ScreenKind kind);

  private:
    void build() override;
    ScreenKind kind_;
};

}  // namespace zv::shell
