/*
 * Checks that validUtf8 leaves well-formed text alone and puts U+FFFD in place of what is not.
 */
#include "kit/text/utf8.h"

#include <gtest/gtest.h>

namespace zv::kit {
namespace {

constexpr const char* kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(ValidUtf8, ReplacesEachIllFormedPartOnceAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string text, expected;
    };
    // A std::string, because two character pointers cannot be joined with +.
    const std::string bad = kBad;
    // One mark covers the longest beginning of a possible sequence: E2 82 before "Z" gives one. ED
    // A0 80 gives three, since A0 may not follow ED and each byte then fails alone.
    for (const auto& c : {
             Case{"well-formed", "Cl\xC3\xADnica \xE2\x82\xAC \xF0\x9D\x84\x9E",
                  "Cl\xC3\xADnica \xE2\x82\xAC \xF0\x9D\x84\x9E"},
             Case{"a Latin-1 letter", "Espa\xF1ol", "Espa" + bad + "ol"},
             Case{"a lead byte cut by the end", "a\xC3", "a" + bad},
             Case{"a cut three-byte sequence", "\xE2\x82Z", bad + "Z"},
             Case{"a lead byte before a lead byte", "\xC3\xC3\xB1", bad + "\xC3\xB1"},
             Case{"a lone continuation byte", "\x80x", bad + "x"},
             Case{"an overlong slash", "\xC0\xAF", bad + bad},
             Case{"an overlong three-byte form", "\xE0\x80\xAF", bad + bad + bad},
             Case{"a surrogate", "\xED\xA0\x80", bad + bad + bad},
             Case{"past U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
             Case{"a byte that never starts one", "\xFF", bad},
             Case{"NUL stays", std::string("a\0b", 3), std::string("a\0b", 3)},
             Case{"empty", "", ""},
         }) {
        EXPECT_EQ(validUtf8(c.text), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace zv::kit
