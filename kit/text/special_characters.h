#pragma once

#include <string_view>

namespace zv::kit {

// The three users of the cutting helpers, which differ in the letters they know and in how they
// cut at one of them.
enum class TextVariant {
    Screens,   // the screens' rows
    Listings,  // the filter listings' value buttons
    Kit,       // the navigation bar's title
};

// Whether `character` is exactly one of the two-byte accented letters of the variant's set:
// á é í ó ú Á É Í Ó Ú ñ Ñ, and for the screens also º and °.
bool IsASpecialCharacter(std::string_view character, TextVariant variant);

}  // namespace zv::kit
