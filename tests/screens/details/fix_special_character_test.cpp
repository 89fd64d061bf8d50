#include "screens/details/fix_special_character.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zv::screens {
namespace {

// Each letter's UTF-8 form read as ISO 8859-1 and encoded again: C3 83, C2, the second byte.
std::string twice(const std::string& letter) {
    return std::string("\xC3\x83\xC2") + letter[1];
}

TEST(FixSpecialCharacter, RepairsTheTwelveLettersWhereverAndHoweverOftenTheyStand) {
    const std::string letters[] = {"á", "é", "í", "ó", "ú", "Á", "É", "Í", "Ó", "Ú", "ñ", "Ñ"};
    std::string broken, expected;
    for (const auto& letter : letters) {
        EXPECT_EQ(FixSpecialCharacter(twice(letter)), letter) << letter;
        broken += "x" + twice(letter) + twice(letter);
        expected += "x" + letter + letter;
    }
    EXPECT_EQ(FixSpecialCharacter(broken), expected);
    // Mixed with correct text: the label's own accent stays, the value's is repaired.
    EXPECT_EQ(FixSpecialCharacter("Código: Cl" + twice("í") + "nica Espa" + twice("ñ") + "ola"),
              "Código: Clínica Española");
}

TEST(FixSpecialCharacter, LeavesEverythingElseAsItIs) {
    for (const std::string& text :
         {std::string("Clínica Señor del Milagro"), std::string(""), std::string("\xC3\x83\xC2"),
          std::string("a\xC3\x83"), std::string("\xC3\x83\xC2\xBC"),  // ü twice encoded
          std::string("\xC3\x83\xC2\xA7"),                            // ç twice encoded
          std::string("\xC3\x83\xC3\xA1")}) {                         // C3 83 and a real á
        EXPECT_EQ(FixSpecialCharacter(text), text);
    }
}

}  // namespace
}  // namespace zv::screens
