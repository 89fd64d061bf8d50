#pragma once

#include <array>
#include <string_view>

namespace zv::screens {

// One row of the locator: a kind of establishment and the filter that ends its nearest query.
struct LocatorKind {
    std::string_view title;
    std::string_view subtitle;
    std::string_view thumbnail;
    std::string_view suffix;
};

// The five rows, in the order shown.
const std::array<LocatorKind, 5>& LocatorKinds();

}  // namespace zv::screens
