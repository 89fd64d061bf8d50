#pragma once

#include <string>
#include <string_view>

namespace zv::kit {

// Percent-encodes a typed value for a query value or a path segment: every byte other than the
// ASCII letters, the digits, "-", ".", "_" and "~" becomes "%" and two upper-case hex digits.
std::string percentEncode(std::string_view value);

}  // namespace zv::kit
