#pragma once

#include <optional>
#include <string_view>

#include "engine/display_object.h"
#include "engine/group.h"

namespace zv::kit {

// The font of list rows' texts.
inline constexpr const char* kRowFont = "MyriadPro-Regular";

// One line of a list row's text: black, in the rows' font, and cut to `bytes` (CutString, the
// screens' variant) when `bytes` is given.
struct RowLine {
    std::string_view text;
    double size = 0;
    std::optional<int> bytes;
    // The point of the line that lies at (the row's left, y).
    engine::ReferencePoint anchor = engine::ReferencePoint::TopLeft;
    // None: a subtitle lies right under the title (its top edge on the title's bottom edge), a
    // title at y = 0.
    std::optional<double> y;
};

// The texts of a list row: a title and an optional subtitle, both from one left edge.
struct RowLines {
    double left = 0;
    RowLine title;
    std::optional<RowLine> subtitle;
};

// Inserts the row's title, then its subtitle, into `row`.
void addRowLines(engine::Group& row, const RowLines& lines);

}  // namespace zv::kit
