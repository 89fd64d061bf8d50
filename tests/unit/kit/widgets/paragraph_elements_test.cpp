/*
 * Checks title and detail paragraphs built as groups: where the alignment puts them, how they
 * wrap, and their font, colour and line spacing. Each test creates an element on a headless
 * platform, takes the paragraph out of the group and measures it in the group's own frame, so
 * positions count from the group's origin and not from the screen's left edge.
 */
#include "kit/ui/paragraph_elements.h"

#include <gtest/gtest.h>

#include "engine/font_engine.h"
#include "engine/paragraph.h"
#include "engine/testing/headless_platform.h"

using namespace zv;
using engine::TextAlign;
using engine::testing::HeadlessOptions;
using engine::testing::HeadlessPlatform;

namespace {

HeadlessOptions wideScreen() {
    HeadlessOptions o;
    o.metrics.screenX = -27;  // a visible width of 374
    return o;
}

// The paragraph has to be the group's first child; the cast gives null for any other kind of
// object.
std::shared_ptr<engine::Paragraph> paragraphOf(const engine::Group& g) {
    return std::dynamic_pointer_cast<engine::Paragraph>(g.child(0));
}

TEST(ParagraphElementsTest, TitlePlacementFollowsTheAlignment) {
    HeadlessPlatform p(wideScreen());
    // The design width of 320 plus 27 on either side. Left alignment is inset by 20, centring puts
    // the middle at 187, and right alignment ends flush at 374 with no inset.
    const double W = 374;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        auto g = kit::CreateTitleElement(
            p.engine(), {.titleText = "Dirección General", .titleSize = 18, .titleAlign = align});
        auto para = paragraphOf(*g);
        ASSERT_TRUE(para);
        const auto b = para->boundsInParent();
        EXPECT_NEAR(b.yMin, 10, 1e-9);
        switch (align) {
            case TextAlign::Left:
                EXPECT_NEAR(b.xMin, 20, 1e-9);
                break;
            case TextAlign::Center:
                EXPECT_NEAR((b.xMin + b.xMax) / 2, W / 2, 1e-9);
                break;
            case TextAlign::Right:
                EXPECT_NEAR(b.xMax, W, 1e-9);
                break;
        }
        EXPECT_EQ(para->line(0).font(), engine::kSystemFontBold);
        EXPECT_EQ(para->line(0).size(), 18);
        EXPECT_EQ(para->line(0).color(), (engine::Color{0, 0, 0, 255}));
    }
}

TEST(ParagraphElementsTest, TitleWrapsToTheVisibleWidthLessThirtyOrTheGivenWidth) {
    HeadlessPlatform p;
    const std::string text = "Coordinación de Sistemas de Información en Salud de la Nación";
    auto g = kit::CreateTitleElement(p.engine(), {.titleText = text, .titleSize = 18});
    auto para = paragraphOf(*g);
    EXPECT_GT(para->lineCount(), 1u);
    // On the default 320 point screen the limit is 320 - 30 = 290. A given paragraphWidth replaces
    // that limit, so 120 must yield more lines from the same text.
    EXPECT_LE(para->width(), 290);
    auto narrow = kit::CreateTitleElement(
        p.engine(), {.titleText = text, .titleSize = 18, .paragraphWidth = 120});
    EXPECT_GT(paragraphOf(*narrow)->lineCount(), para->lineCount());
    EXPECT_LE(paragraphOf(*narrow)->width(), 120);
}

TEST(ParagraphElementsTest, DetailUsesThePlainFontWithTwoBetweenLines) {
    HeadlessPlatform p;
    auto g = kit::CreateDetailElement(
        p.engine(),
        {.detailText = "Cantidad: 1520 establecimientos registrados en la provincia de Salta",
         .detailSize = 12,
         .detailAlign = TextAlign::Left});
    auto para = paragraphOf(*g);
    ASSERT_GE(para->lineCount(), 2u);
    EXPECT_EQ(para->line(0).font(), engine::kSystemFont);
    EXPECT_EQ(para->line(1).color(), (engine::Color{0, 0, 0, 255}));
    // The height comes from the current font engine, so the check holds whatever the font's
    // metrics are. Line tops must lie that height plus 2 apart.
    const double lineHeight = engine::fonts::current().measure(engine::kSystemFont, 12, "H").height;
    EXPECT_NEAR(para->line(1).boundsInParent().yMin - para->line(0).boundsInParent().yMin,
                lineHeight + 2, 1e-9);
    EXPECT_NEAR(para->boundsInParent().xMin, 20, 1e-9);
    EXPECT_NEAR(para->boundsInParent().yMin, 10, 1e-9);
}

}  // namespace
