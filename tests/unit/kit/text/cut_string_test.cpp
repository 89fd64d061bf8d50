/*
 * Checks CutString, which shortens UTF-8 text to a byte limit and ends it in three dots, and
 * IsASpecialCharacter, which tells which accented letters and signs each text variant knows. A
 * table of parameterised cases fixes exact results, mostly around limit 28. A sweep over many
 * limits then checks what must hold for any cut of mixed-width text. The last table checks the
 * character sets by themselves; they decide the cases above where a two-byte letter lies across
 * the cut.
 */
#include "kit/text/cut_string.h"

#include <gtest/gtest.h>

#include <cctype>

namespace zv::kit {
namespace {

// One-byte characters, so the count is also a byte position: whatever follows Bytes(23) starts at
// byte 24.
std::string Bytes(std::size_t count) {
    return std::string(count, 'x');
}

// `what` is both the failure message and the source of the test's name, so it must stay unique
// even after its punctuation is replaced.
struct CutCase {
    const char* what;
    std::string text;
    int limit;
    TextVariant variant;
    std::string expected;
};

class CutStringCases : public ::testing::TestWithParam<CutCase> {};

// CutString returns an optional; an empty one equals no string, so a lost result fails even where
// the expected text is "".
TEST_P(CutStringCases, Cuts) {
    const CutCase& c = GetParam();
    EXPECT_EQ(CutString(c.text, c.limit, c.variant), c.expected) << c.what;
}

constexpr auto kScreens = TextVariant::Screens;
constexpr auto kListings = TextVariant::Listings;
constexpr auto kKit = TextVariant::Kit;

// "á" at bytes 25 and 26 (counting from 1) of a text longer than 28 bytes, and so on.
const std::string kAAt25 = Bytes(24) + "á" + "tail";
// Ends exactly at byte 25, the last one that limit 28 leaves beside the dots, so no variant has to
// decide anything.
const std::string kAAt24 = Bytes(23) + "á" + "tail";
const std::string kOAt25 = Bytes(24) + "Ó" + "tail";
const std::string kOrdinalAt25 = Bytes(24) + "º" + "tail";
const std::string kDegreeAt25 = Bytes(24) + "°" + "tail";
const std::string kUmlautAt25 = Bytes(24) + "ü" + "tail";
// Reaches past byte 25 by one, like the letters above, but is dropped whole: 23 + 3 = 26 bytes.
const std::string kEuroAt24 = Bytes(23) + "€" + "tail";  // three bytes: 24 to 26

// The dots count towards the limit: 28 leaves 25 bytes of text. A letter of the variant's set that
// lies across that edge is kept, which gives 24 + 2 + 3 = 29 bytes, one over the limit. Without it
// the result is 24 + 3 = 27 bytes.
INSTANTIATE_TEST_SUITE_P(
    Variants, CutStringCases,
    ::testing::Values(
        CutCase{"28 bytes come back whole", Bytes(28), 28, kScreens, Bytes(28)},
        CutCase{"29 plain bytes", Bytes(29), 28, kScreens, Bytes(25) + "..."},
        CutCase{"29 plain bytes, kit", Bytes(29), 28, kKit, Bytes(25) + "..."},
        CutCase{"letter at 25-26 kept whole", kAAt25, 28, kScreens, Bytes(24) + "á..."},
        CutCase{"letter at 25-26 kept whole, listings", kAAt25, 28, kListings, Bytes(24) + "á..."},
        CutCase{"letter at 25-26 dropped, kit", kAAt25, 28, kKit, Bytes(24) + "..."},
        CutCase{"letter at 24-25 fits", kAAt24, 28, kScreens, Bytes(23) + "á..."},
        CutCase{"letter at 24-25 fits, listings", kAAt24, 28, kListings, Bytes(23) + "á..."},
        CutCase{"letter at 24-25 fits, kit", kAAt24, 28, kKit, Bytes(23) + "á..."},
        CutCase{"capital letter as small", kOAt25, 28, kScreens, Bytes(24) + "Ó..."},
        CutCase{"capital letter, kit", kOAt25, 28, kKit, Bytes(24) + "..."},
        CutCase{"ordinal sign in the screens' set", kOrdinalAt25, 28, kScreens, Bytes(24) + "º..."},
        CutCase{"degree sign in the screens' set", kDegreeAt25, 28, kScreens, Bytes(24) + "°..."},
        // Outside a variant's set a letter would be split; it is left out whole.
        CutCase{"ordinal sign outside the listings' set", kOrdinalAt25, 28, kListings,
                Bytes(24) + "..."},
        CutCase{"ordinal sign outside the kit's set", kOrdinalAt25, 28, kKit, Bytes(24) + "..."},
        CutCase{"u with diaeresis in no set", kUmlautAt25, 28, kScreens, Bytes(24) + "..."},
        CutCase{"three-byte character", kEuroAt24, 28, kScreens, Bytes(23) + "..."},
        CutCase{"limit 3", "abcdef", 3, kScreens, "..."},
        CutCase{"limit below 3 counts as 3", "abcdef", 1, kScreens, "..."},
        CutCase{"negative limit counts as 3", "abcdef", -4, kKit, "..."},
        CutCase{"short text under the least limit", "ab", 0, kScreens, "ab"},
        CutCase{"limit 4 at a letter", "ñabcd", 4, kScreens, "ñ..."},
        CutCase{"limit 4 at a letter, kit", "ñabcd", 4, kKit, "..."},
        CutCase{"listings' label of 15", "Establecimientos Públicos", 15, kListings,
                "Establecimie..."},
        CutCase{"empty text", "", 28, kScreens, ""}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "29 plain
        // bytes, kit" becomes "29_plain_bytes__kit".
        std::string name;
        for (const char c : std::string_view(info.param.what)) {
            // isalnum is undefined for negative values, which a plain char may hold.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A missing text stays missing, while an empty one comes back as an empty string.
TEST(CutString, NoTextGivesNoText) {
    EXPECT_EQ(CutString(std::nullopt, 28, kScreens), std::nullopt);
}

TEST(CutString, ResultNeverEndsInsideACharacter) {
    // Every limit over a text of mixed one-, two-, three- and four-byte characters.
    const std::string text = "aé€😀bñ°cü€€ééxÓ😀😀";
    for (TextVariant variant : {kScreens, kListings, kKit}) {
        // Smaller limits count as 3, so the sweep starts there. It runs to one past the text's
        // length to take in limits at which nothing is cut.
        for (int limit = 3; limit <= static_cast<int>(text.size()) + 1; ++limit) {
            const std::string cut = *CutString(text, limit, variant);
            // An uncut text has no dots to strip, so the checks below don't apply to it.
            if (cut == text) continue;
            ASSERT_TRUE(cut.ends_with("...")) << limit;
            const std::string kept = cut.substr(0, cut.size() - 3);
            ASSERT_EQ(text.compare(0, kept.size(), kept), 0) << limit;
            // UTF-8 continuation bytes have the form 10xxxxxx. If the first byte left out is one
            // of them, the cut fell inside a character.
            EXPECT_NE(static_cast<unsigned char>(text[kept.size()]) & 0xC0, 0x80)
                << "split at limit " << limit;
            // The extra byte is for a two-byte letter kept across the edge.
            EXPECT_LE(cut.size(), static_cast<std::size_t>(limit) + 1);
        }
    }
}

// The argument must be exactly one whole character of the set: "áa" fails although it starts with
// a known letter, and so does a lone lead byte.
TEST(IsASpecialCharacter, KnowsEachVariantsLetters) {
    struct Case {
        std::string_view character;
        bool screens, listings, kit;
    } cases[] = {
        {"Ó", true, true, true},       {"ñ", true, true, true},   {"á", true, true, true},
        {"°", true, false, false},     {"º", true, false, false}, {"ü", false, false, false},
        {"a", false, false, false},    {"", false, false, false}, {"áa", false, false, false},
        {"\xC3", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsASpecialCharacter(c.character, kScreens), c.screens) << c.character;
        EXPECT_EQ(IsASpecialCharacter(c.character, kListings), c.listings) << c.character;
        EXPECT_EQ(IsASpecialCharacter(c.character, kKit), c.kit) << c.character;
    }
}

}  // namespace
}  // namespace zv::kit
