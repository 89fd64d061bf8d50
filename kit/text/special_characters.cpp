/*
 * Compares whole byte strings against the sets, so an empty view, a lone byte or a longer text
 * that merely starts with a listed letter does not match.
 */
#include "kit/text/special_characters.h"

#include <algorithm>
#include <array>

namespace zv::kit {
namespace {

constexpr std::array<std::string_view, 12> kAccentedLetters{
    "á", "é", "í", "ó", "ú", "Á", "É", "Í", "Ó", "Ú", "ñ", "Ñ",
};
constexpr std::array<std::string_view, 2> kOrdinalAndDegree{"º", "°"};

bool IsOneOf(std::string_view character, const auto& set) {
    return std::find(set.begin(), set.end(), character) != set.end();
}

}  // namespace

bool IsASpecialCharacter(std::string_view character, TextVariant variant) {
    if (IsOneOf(character, kAccentedLetters)) return true;
    return variant == TextVariant::Screens && IsOneOf(character, kOrdinalAndDegree);
}

}  // namespace zv::kit
