#include "kit/text/cut_string.h"

#include <algorithm>

namespace zv::kit {
namespace {

constexpr std::size_t kMinimumLimit = 3;
constexpr std::string_view kEllipsis = "...";

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte <= 0xF7) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

// Moves a cut that would fall inside a multi-byte UTF-8 character to that character's start.
std::size_t CutBeforeSplitCharacter(std::string_view text, std::size_t cut) {
    if (cut == 0 || cut >= text.size() || !IsContinuationByte(text[cut])) return cut;
    std::size_t lead = cut - 1;
    while (lead > 0 && cut - lead < 4 && IsContinuationByte(text[lead])) --lead;
    return lead + SequenceLength(text[lead]) > cut ? lead : cut;
}

}  // namespace

std::optional<std::string> CutString(std::optional<std::string_view> text, int limit,
                                     TextVariant variant) {
    if (!text) return std::nullopt;
    const std::size_t max = std::max<std::size_t>(kMinimumLimit, limit < 0 ? 0 : limit);
    if (max >= text->size()) return std::string(*text);
    std::size_t keep = max - 3;
    // The two bytes that end just before the ellipsis would go: a letter of the set there.
    if (max >= 4 && IsASpecialCharacter(text->substr(max - 4, 2), variant)) {
        keep = variant == TextVariant::Kit ? max - 4 : max - 2;
    }
    keep = CutBeforeSplitCharacter(*text, keep);
    std::string cut(text->substr(0, keep));
    cut += kEllipsis;
    return cut;
}

}  // namespace zv::kit
