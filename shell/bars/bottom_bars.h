#pragma once

#include <memory>

#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"

namespace zv::shell {

// Bottom bar 1 (home and the eight registries) and bar 2 (home, the locator, messages, about).
inline constexpr double kBarHeight = 56;

// Builds bar `number` (1 or 2), hidden, its bottom edge on the bottom of the visible screen.
std::shared_ptr<BottomBar> makeBottomBar(AppState& state, int number);

// Marks the tab at `position` (from 1): every other tab of the bar shows its rest image.
void markTab(BottomBar& bar, int position);

}  // namespace zv::shell
