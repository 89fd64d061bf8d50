/*
 * Rewrites the text in one left-to-right pass, where a flag set at the start and after each blank
 * picks the case wanted next. Accented pairs are tried before single bytes.
 */
#include "kit/text/title_type.h"

#include <array>

namespace zv::kit {
namespace {

struct LetterPair {
    std::string_view small;
    std::string_view capital;
};

constexpr std::array<LetterPair, 6> kAccentedPairs{{
    {"ñ", "Ñ"},
    {"á", "Á"},
    {"é", "É"},
    {"í", "Í"},
    {"ó", "Ó"},
    {"ú", "Ú"},
}};

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The other case of the two-byte letter that `rest` starts with, when it is in the wanted case.
std::string_view ChangeAccented(std::string_view rest, bool toCapital) {
    for (const LetterPair& pair : kAccentedPairs) {
        if (rest.starts_with(toCapital ? pair.small : pair.capital)) {
            return toCapital ? pair.capital : pair.small;
        }
    }
    // Also empty for an accented letter already in the wanted case: its two bytes then pass one by
    // one through the ASCII conversions, which leave them alone.
    return {};
}

}  // namespace

std::optional<std::string> TitleType(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    bool wordStart = true;
    std::size_t i = 0;
    while (i < text->size()) {
        const std::string_view changed = ChangeAccented(text->substr(i), wordStart);
        if (!changed.empty()) {
            out += changed;
            i += changed.size();
            wordStart = false;
            continue;
        }
        const char c = (*text)[i++];
        out += wordStart ? ToUpper(c) : ToLower(c);
        // Punctuation and digits use up the word start too: "3D" gives "3d" and "(ana" stays as it
        // is.
        wordStart = c == ' ';
    }
    return out;
}

}  // namespace zv::kit
