#include "screens/details/fix_special_character.h"

#include <algorithm>
#include <array>

namespace zv::screens {

namespace {

// The second byte of each repaired letter's UTF-8 form (the first is always C3).
constexpr std::array<unsigned char, 12> kLetters{0xA1, 0xA9, 0xAD, 0xB3, 0xBA, 0x81,
                                                 0x89, 0x8D, 0x93, 0x9A, 0xB1, 0x91};

bool repaired(unsigned char second) {
    return std::find(kLetters.begin(), kLetters.end(), second) != kLetters.end();
}

}  // namespace

std::string FixSpecialCharacter(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // No repaired letter forms the start of a sought sequence, so one pass gives the result of
    // applying the letters one after the other.
    while (i < text.size()) {
        if (i + 3 < text.size() && static_cast<unsigned char>(text[i]) == 0xC3 &&
            static_cast<unsigned char>(text[i + 1]) == 0x83 &&
            static_cast<unsigned char>(text[i + 2]) == 0xC2 &&
            repaired(static_cast<unsigned char>(text[i + 3]))) {
            out.push_back(static_cast<char>(0xC3));
            out.push_back(text[i + 3]);
            i += 4;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace zv::screens
