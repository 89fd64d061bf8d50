/*
 * Checks that TitleType raises the first letter of each word and lowers the others, accented
 * letters included.
 */
#include "kit/text/title_type.h"

#include <gtest/gtest.h>

namespace zv::kit {
namespace {

TEST(TitleType, TitleCasesByBlankSeparatedWords) {
    // Only a blank starts a word, so "MARTIN-CENTRO" gives "Martin-centro". In "(CENTRO)" the
    // bracket takes the first place and the whole word goes lower. Repeated, leading and trailing
    // blanks are kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"HOSPITAL SAN JOSÉ", "Hospital San José"},
        {"ñandú", "Ñandú"},
        {"ÁREA PROGRAMÁTICA", "Área Programática"},
        {"SAN MARTIN-CENTRO", "San Martin-centro"},
        {"CLINICA 9 DE JULIO", "Clinica 9 De Julio"},
        {"10020012215790 - Buenos Aires - a 1.5 Km.", "10020012215790 - Buenos Aires - A 1.5 Km."},
        {"(CENTRO) S/N DR.PEREZ", "(centro) S/n Dr.perez"},
        {"  two  BLANKS ", "  Two  Blanks "},
        {"éL ÚLTIMO", "Él Último"},
        // Letters outside the six pairs never change.
        {"PINGÜINO ÇA", "PingÜino Ça"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TitleType(text), expected) << text;
    // A missing text stays missing instead of becoming empty.
    EXPECT_EQ(TitleType(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace zv::kit
