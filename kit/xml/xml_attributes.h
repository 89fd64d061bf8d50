#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::kit::xml_internal {

struct RawAttribute {
    std::string_view name;
    std::string_view value;  // still encoded
};

// The attributes in the text that follows a tag's name: every run of letters and digits, "=",
// a quote, the shortest text, the same quote; left to right, without overlap. Names come out
// distinct: a repeated name keeps its last value at the place of its first appearance. Returns
// the error message when a value, kept or replaced, holds an invalid character reference.
std::optional<std::string> findAttributes(std::string_view text, std::vector<RawAttribute>& found);

}  // namespace zv::kit::xml_internal
