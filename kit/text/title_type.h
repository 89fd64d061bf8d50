#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv::kit {

// Title case by bytes: the first letter after each blank (and at the start) in capitals, the
// others in small letters; ASCII letters and ñ á é í ó ú with their capitals change, every other
// byte stays. Only the blank separates words. No text gives no text.
std::optional<std::string> TitleType(std::optional<std::string_view> text);

}  // namespace zv::kit
