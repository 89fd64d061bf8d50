#pragma once

#include <string>
#include <string_view>

namespace zv::kit {

// The text with each ill-formed part of its UTF-8 (a stray byte such as a Latin-1 letter, a cut
// or overlong sequence, a surrogate) replaced by U+FFFD, one for each maximal ill-formed part, as
// a browser decodes it. Well-formed text comes back unchanged.
std::string validUtf8(std::string_view text);

}  // namespace zv::kit
