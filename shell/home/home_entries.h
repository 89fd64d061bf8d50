#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/state/registry_table.h"

namespace zv::shell {

// One row of the home list, and the tab and screen it opens.
struct HomeEntry {
    std::string title;
    std::optional<std::string> subtitle;
    std::string thumbnail;
    int bar = 1;       // the bottom bar that holds the row's tab
    int position = 1;  // the tab's position in that bar, from 1
    // The registry whose current screen the row opens, or else the screen it opens afresh.
    std::optional<RegistryTag> registry;
    std::string screen;
};

// The eleven rows: the eight registries, the locator, messages and about.
std::vector<HomeEntry> homeEntries();

}  // namespace zv::shell
