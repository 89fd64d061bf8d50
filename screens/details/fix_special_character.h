#pragma once

#include <string>
#include <string_view>

namespace zv::screens {

// Repairs the twelve Spanish accented letters (á é í ó ú Á É Í Ó Ú ñ Ñ) where they arrive encoded
// twice (their UTF-8 bytes read as ISO 8859-1 and encoded again: C3 83, C2, second byte). Every
// other byte, other doubly encoded letters included, is left as it is.
std::string FixSpecialCharacter(std::string_view text);

}  // namespace zv::screens
