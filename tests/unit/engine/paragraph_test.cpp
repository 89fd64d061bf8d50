/*
 * Checks how a text is broken into lines and how those lines are placed, aligned and coloured. The
 * tests call the wrapping step alone to compare strings, or build a whole paragraph to read its
 * lines and bounds. Limits and expected positions come mostly from measuring text with the
 * installed fonts, so they follow the font's metrics. Each wrapping test must set the style's
 * width first, as the fixture leaves it at 0.
 */
#include "engine/paragraph.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/font_engine.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

class ParagraphTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;  // installs the bundled fonts
    // Font and size must match those in widthOf, or the measured limits would not fit the wrapped
    // text.
    ParagraphStyle style{.width = 0, .font = kSystemFont, .size = 12};
    double widthOf(const std::string& s) {
        return fonts::current().measure(kSystemFont, 12, s).width;
    }
};

TEST_F(ParagraphTest, WrapsAtBlanksAndAfterHyphens) {
    // The half unit of slack keeps rounding from pushing "uno dos" over the limit, yet leaves no
    // room for "tres".
    style.width = widthOf("uno dos") + 0.5;
    EXPECT_EQ(Paragraph::wrap("uno dos tres", style),
              (std::vector<std::string>{"uno dos", "tres"}));
    style.width = widthOf("SAN MARTIN-") + 0.5;
    // The hyphen stays at the end of its line, and the earlier blank is passed over because the
    // text up to the hyphen fits.
    EXPECT_EQ(Paragraph::wrap("SAN MARTIN-CENTRO", style),
              (std::vector<std::string>{"SAN MARTIN-", "CENTRO"}));
}

TEST_F(ParagraphTest, LongWordStandsAloneAndLineBreaksDropBlanksBeforeThem) {
    style.width = widthOf("ab cd");
    EXPECT_EQ(Paragraph::wrap("ab anticonstitucional cd", style),
              (std::vector<std::string>{"ab", "anticonstitucional", "cd"}));
    // Wide enough that only the newlines break the text; two in a row leave an empty line between
    // them.
    style.width = 1000;
    EXPECT_EQ(Paragraph::wrap("primera   \nsegunda\n\ntercera", style),
              (std::vector<std::string>{"primera", "segunda", "", "tercera"}));
}

TEST_F(ParagraphTest, LongRunOfBlanksWrapsInLinearTime) {
    // A text from the network may hold any run of blanks; each blank must not cost a copy of the
    // whole line so far.
    style.width = 280;
    // Copying the line at each blank would move about 1 + 2 + ... + 100000 bytes, some 5 billion,
    // for one run. The last run must also leave no empty third line.
    const std::string text = "a" + std::string(100000, ' ') + "b " + std::string(100000, ' ');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Paragraph::wrap(text, style), (std::vector<std::string>{"a", "b"}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // A word too wide for any line stands alone; the blanks after it start the next line.
    style.width = widthOf("ab cd");
    // Of the three blanks, one is used up by the break and two stay in front of "cd".
    EXPECT_EQ(Paragraph::wrap("anticonstitucional   cd", style),
              (std::vector<std::string>{"anticonstitucional", "  cd"}));
}

TEST_F(ParagraphTest, LinesAreSpacedByLineHeightPlusSpaceAndAligned) {
    style.width = widthOf("una linea larga") + 0.5;
    style.lineSpace = 2;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        style.align = align;
        auto para = Paragraph::make("una linea larga corta", style);
        // Fatal, because line(1) is read below.
        ASSERT_EQ(para->lineCount(), 2u);
        const double h = fonts::current().measure(kSystemFont, 12, "H").height;
        const Bounds first = para->line(0).boundsInParent(),
                     second = para->line(1).boundsInParent();
        // The first line's top is the paragraph's top; the paragraph is as tall as its lines.
        EXPECT_NEAR(first.yMin, 0, 1e-9);
        EXPECT_NEAR(second.yMin, h + 2, 1e-9);
        // The space goes between lines only, so none is added under the last one.
        EXPECT_NEAR(para->height(), (h + 2) + second.height(), 1e-9);
        // Lines align within the widest line, not within style.width, which is 0.5 larger.
        // Aligning to the style's width would shift the second line by 0.25 when centred and 0.5
        // when right-aligned, far beyond the tolerance.
        const double widest = first.width();
        if (align == TextAlign::Left) {
            EXPECT_DOUBLE_EQ(second.xMin, 0);
        }
        if (align == TextAlign::Center) {
            EXPECT_NEAR(second.xMin + second.width() / 2, widest / 2, 1e-9);
        }
        if (align == TextAlign::Right) {
            EXPECT_NEAR(second.xMax, widest, 1e-9);
        }
    }
}

TEST_F(ParagraphTest, HardBreaksMakeLinesAndAnEmptyTextHasNone) {
    style.width = 1000;
    style.lineSpace = 1;
    const double h = fonts::current().measure(kSystemFont, 12, "H").height;
    // The blank before each newline is dropped, so the first line reads "Profesion: A" with
    // nothing after it.
    auto four = Paragraph::make("Profesion: A \nMatricula: 1 \nJurisdiccion: B \nEstado: C", style);
    ASSERT_EQ(four->lineCount(), 4u);
    EXPECT_EQ(four->line(0).text(), "Profesion: A");
    EXPECT_EQ(four->line(3).text(), "Estado: C");
    EXPECT_NEAR(four->line(3).boundsInParent().yMin, 3 * (h + 1), 1e-9);
    // Four line heights with three spaces between them.
    EXPECT_NEAR(four->height(), 3 * (h + 1) + h, 1e-9);

    // Unlike an empty line between two newlines, an empty text makes no line at all, and so no
    // height.
    auto empty = Paragraph::make("", style);
    EXPECT_EQ(empty->lineCount(), 0u);
    EXPECT_EQ(empty->height(), 0);
    EXPECT_TRUE(Paragraph::wrap("", style).empty());
}

TEST_F(ParagraphTest, ColoursAllLines) {
    style.width = 30;
    auto para = Paragraph::make("uno dos tres", style);
    // Set once on the finished paragraph, the colour has to reach the lines already made.
    para->setTextColor({0, 0, 0, 255});
    for (std::size_t i = 0; i < para->lineCount(); ++i) {
        EXPECT_EQ(para->line(i).color(), (Color{0, 0, 0, 255}));
    }
}

TEST_F(ParagraphTest, RealFontsMeasureAndCombiningAccentTakesNoWidth) {
    // Real font metrics: "W" is wider than "i", and an "e" with U+0301 after it measures like "é".
    EXPECT_GT(widthOf("W"), widthOf("i") * 2);
    // The first string is a plain "e" followed by the two UTF-8 bytes of the accent, the second a
    // single accented letter. The tolerance allows for small differences between the two glyphs.
    EXPECT_NEAR(widthOf("Jose\xCC\x81"), widthOf("Jos\xC3\xA9"), 0.6);
}

}  // namespace
