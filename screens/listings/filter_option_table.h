#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::screens {

// One choice of a filter: the label the picker wheel shows and the code the services take for it
// ("Seleccione" has none).
struct FilterOption {
    std::string_view label;
    std::optional<std::string_view> code;
};

// One criterion of the filter listings, a constant table. A plain or parent table lists its
// options in `value`, "Seleccione" first. A dependent table has no `value` but one sub-list per
// option of its parent after "Seleccione" (`valueA` for the parent's row 2, `valueB` for row 3,
// `valueC` for row 4); a sub-list's first row is a real option. Codes go into the query as they
// stand, under `wsName`; a table without `wsName` is a parent whose codes are never sent.
struct FilterOptionTable {
    std::string_view wsName;
    std::span<const FilterOption> value;
    std::array<std::span<const FilterOption>, 3> subLists{};

    bool isDependent() const { return value.empty(); }
    // The options a row of this table offers while its parent stands on `parentRow` (from 1);
    // a plain or parent table offers `value` whatever the parent. None under the parent's row 1.
    std::span<const FilterOption> offered(int parentRow) const {
        if (!isDependent()) return value;
        const int sub = parentRow - 2;
        if (sub < 0 || sub >= static_cast<int>(subLists.size())) return {};
        return subLists[static_cast<std::size_t>(sub)];
    }
};

// The labels of a list of options, in order, as the picker wheel takes them.
inline std::vector<std::string> labelsOf(std::span<const FilterOption> options) {
    std::vector<std::string> labels;
    labels.reserve(options.size());
    for (const auto& o : options) labels.emplace_back(o.label);
    return labels;
}

}  // namespace zv::screens
