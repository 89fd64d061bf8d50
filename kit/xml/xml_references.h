#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::kit::xml_internal {

// Appends `text` to `out` with its character and entity references replaced, in one pass.
// Returns the error message when a numeric reference names a code point that is not an XML
// character (out then holds a partial result).
std::optional<std::string> appendDecoded(std::string_view text, std::string& out);

}  // namespace zv::kit::xml_internal
