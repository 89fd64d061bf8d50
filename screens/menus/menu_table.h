#pragma once

#include <optional>
#include <string_view>

#include "shell/state/registry_table.h"

namespace zv::screens {

// One registry menu: the labels of its listing and search buttons, and whether a third button
// finds the establishments nearest to the phone. Title and targets come from the registry table.
struct MenuRow {
    shell::RegistryTag tag;
    std::string_view listingLabel;
    std::string_view searchLabel;
    bool hasNearest;
};

// The menu of a registry that has one (the locator's screen is not a button menu).
std::optional<MenuRow> menuRow(shell::RegistryTag tag);

}  // namespace zv::screens
