#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/text/special_characters.h"

namespace zv::kit {

// Shortens `text` to about `limit` bytes (a limit below 3 counts as 3) and marks the cut with
// "...". A letter of the variant's set at the cut is kept whole (screens, listings: one byte over
// the limit) or dropped whole (kit: one byte under); no other character is split either.
// Returns the text itself when it is not longer than the limit, and no text for no text.
std::optional<std::string> CutString(std::optional<std::string_view> text, int limit,
                                     TextVariant variant);

}  // namespace zv::kit
