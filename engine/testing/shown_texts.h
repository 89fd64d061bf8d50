#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace zv::engine {
class Group;
}

namespace zv::engine::testing {

// A one-line text on the stage and the content rectangle it takes.
struct ShownText {
    std::string text;
    Bounds bounds;
};

enum class Clipping {
    // What a person sees: under a clipping group only the part inside its rectangle, and a text
    // clipped away entirely not at all, so a test taps what is on screen.
    Honoured,
    // Where every text is laid out: for tests of placement.
    Ignored,
};

// The visible, non-transparent texts under `root`, front-most last.
std::vector<ShownText> textsOn(const Group& root, Clipping clipping);

// The bounds of the front-most text that reads exactly `text`.
std::optional<Bounds> boundsOf(const std::vector<ShownText>& texts, const std::string& text);

}  // namespace zv::engine::testing
