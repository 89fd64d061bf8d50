/*
 * Builds navigation bars on a headless platform and checks the title's look, the back button's
 * entry and the shortening of titles that would run into that button. The bar's child order
 * carries the structure: background first, the back button in the middle if there is one, the
 * title last and so on top. Tests of the entry put the bar on the stage and advance the clock; the
 * title tests read the text as soon as the bar is built.
 */
#include "kit/ui/nav_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font_engine.h"
#include "engine/testing/headless_platform.h"
#include "engine/text.h"

using namespace zv;
using engine::testing::HeadlessOptions;
using engine::testing::HeadlessPlatform;

namespace {

constexpr const char* kBar = "assets/navBar/navBar.png";
constexpr const char* kBack = "assets/navBar/back.png";  // 60 x 48

bool goBack(const engine::TouchEvent&) {
    return true;
}

// Image and callback are set together or not at all. The title colour stays at its default, so a
// test that checks the colour of an unshortened title sets its own.
kit::NavBarOptions options(std::string title, bool withBack) {
    kit::NavBarOptions o{.navBarImage = kBar, .title = std::move(title), .yOffSet = 13};
    if (withBack) {
        o.backButtonImage = kBack;
        o.backButtonCallback = goBack;
    }
    return o;
}

// Relies on the title being the last child; the cast gives null if something else is on top.
std::shared_ptr<engine::Text> titleOf(const engine::Group& bar) {
    return std::dynamic_pointer_cast<engine::Text>(bar.children().back());
}

// Three children mean background, button and title, which puts the button at index 1. With two
// there is no button, and index 1 would be the title.
std::shared_ptr<engine::DisplayObject> backOf(const engine::Group& bar) {
    return bar.numChildren() == 3 ? bar.child(1) : nullptr;
}

TEST(NavBarTest, TitleWithoutBackButtonKeepsItsLookAndFullText) {
    for (const char* platform : {"Android", "iPhone OS"}) {
        SCOPED_TRACE(platform);
        HeadlessOptions ho;
        ho.platformName = platform;
        HeadlessPlatform p(ho);
        // Without a back button there is nothing to clear, so even this long title must stay
        // whole. The same text is shortened in LongTitleIsShortenedUntilItClears.
        const std::string longTitle = "ESTABLECIMIENTOS DE SALUD DE LA REPUBLICA";
        auto o = options(longTitle, false);
        o.titleColor = {200, 100, 50, 255};
        auto bar = kit::CreateNavBar(p.engine(), o);
        ASSERT_EQ(bar->numChildren(), 2u);
        auto title = titleOf(*bar);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), longTitle);
        EXPECT_EQ(title->size(), 24);
        EXPECT_EQ(title->font(), engine::kSystemFont);
        EXPECT_EQ(title->color(), (engine::Color{200, 100, 50, 255}));
        EXPECT_EQ(title->x(), 160);
        // The title sits 4 points lower on iPhone OS: the offset of 13 becomes 17, while Android
        // keeps 13.
        EXPECT_EQ(title->y(), std::string(platform) == "iPhone OS" ? 17 : 13);
        EXPECT_EQ(bar->child(0)->x(), 160);
        EXPECT_EQ(bar->child(0)->y(), 0);
    }
}

// Where the button's x begins and ends for a given left screen edge. Widening the screen by 54
// moves the start by the full 54 (90 to 144) but the rest position by half of it (36 to 63), so
// the glide grows from 54 to 81 points.
struct GlideCase {
    double screenX;
    double startX, restX;
};

TEST(NavBarTest, BackButtonGlidesInAndFadesIn) {
    // bw = 60; E = 0 on the design width, 54 on a visible width of 374.
    const GlideCase cases[] = {{0, 90, 36}, {-27, 144, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenX);
        HeadlessOptions ho;
        ho.metrics.screenX = c.screenX;
        HeadlessPlatform p(ho);
        auto bar = kit::CreateNavBar(p.engine(), options("MOLDEK", true));
        p.engine().stage()->insert(bar);
        auto back = backOf(*bar);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->alpha(), 0);
        EXPECT_EQ(back->x(), c.startX);
        EXPECT_EQ(back->y(), 2);
        // Half of the 400 ms glide. The loose band around 0.5 checks that the fade is under way
        // without fixing its exact curve; the end values below are compared exactly.
        p.advance(200);
        EXPECT_GT(back->alpha(), 0.3);
        EXPECT_LT(back->alpha(), 0.7);
        EXPECT_LT(back->x(), c.startX);
        p.advance(200);
        EXPECT_EQ(back->alpha(), 1);
        EXPECT_EQ(back->x(), c.restX);
        // The title stays on top of the back button.
        EXPECT_EQ(bar->children().back(), titleOf(*bar));
    }
}

TEST(NavBarTest, GlideDoesNothingOnceTheBarIsGone) {
    HeadlessPlatform p;
    auto bar = kit::CreateNavBar(p.engine(), options("MOLDEK", true));
    p.engine().stage()->insert(bar);
    auto back = backOf(*bar);
    // Stops partway, so both values are still changing when the bar goes. The local pointer keeps
    // the button alive to be read after the removal.
    p.advance(100);
    const double x = back->x(), alpha = back->alpha();
    bar->removeSelf();
    p.advance(400);
    EXPECT_EQ(back->x(), x);
    EXPECT_EQ(back->alpha(), alpha);
    EXPECT_EQ(p.engine().tweens().count(), 0u);
}

TEST(NavBarTest, TitleThatClearsTheBackButtonKeepsItsLook) {
    HeadlessPlatform p;
    auto o = options("MOLDEK", true);
    // Differs from the white that a shortened title gets, so a title restyled by mistake would
    // show up here.
    o.titleColor = {10, 20, 30, 255};
    auto bar = kit::CreateNavBar(p.engine(), o);
    auto title = titleOf(*bar);
    EXPECT_EQ(title->text(), "MOLDEK");
    EXPECT_EQ(title->size(), 24);
    EXPECT_EQ(title->color(), (engine::Color{10, 20, 30, 255}));
}

TEST(NavBarTest, LongTitleIsShortenedUntilItClears) {
    HeadlessPlatform p;
    const std::string full = "ESTABLECIMIENTOS DE SALUD DE LA REPUBLICA";
    auto bar = kit::CreateNavBar(p.engine(), options(full, true));
    p.engine().stage()->insert(bar);
    auto title = titleOf(*bar);
    const std::string shown = title->text();
    // Guards the subtraction below, which would wrap around on a text shorter than the dots.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(full.substr(0, kept.size()), kept);
    // Shortening also changes the look: size 25 and white instead of 24 and the requested colour.
    EXPECT_EQ(title->size(), 25);
    EXPECT_EQ(title->color(), (engine::Color{255, 255, 255, 255}));
    // With bw = 60 and E = 0 the title starts at 70 or further right...
    EXPECT_GE(title->contentBounds().xMin, 70);
    // ...and the pass before, one byte longer, did not.
    const std::string before = full.substr(0, kept.size() + 1) + "...";
    // The title is centred on 160, so its left edge is 160 less half its width: starting at 70
    // allows a width of 180 at most. Measuring must use size 25, the size of a shortened title.
    const double beforeWidth =
        engine::fonts::current().measure(engine::kSystemFont, 25, before).width;
    EXPECT_LT(160 - beforeWidth / 2, 70);
    // Only the bar, the back button and one title remain.
    EXPECT_EQ(bar->numChildren(), 3u);
}

TEST(NavBarTest, TitleThatCannotClearEndsAtThreeDots) {
    HeadlessPlatform p;
    // A back button as wide as the screen: no title can clear it.
    auto o = options("HOSPITAL CENTRAL", true);
    o.backButtonImage = kBar;
    auto bar = kit::CreateNavBar(p.engine(), o);
    EXPECT_EQ(titleOf(*bar)->text(), "...");

    // With the same wide button, a title no longer than the dots keeps its text and its size of 24
    // instead of turning into dots.
    o.title = "ABC";
    bar = kit::CreateNavBar(p.engine(), o);
    EXPECT_EQ(titleOf(*bar)->text(), "ABC");
    EXPECT_EQ(titleOf(*bar)->size(), 24);
}

// Expects a text that ends in the three dots. It steps from lead byte to lead byte: if "Ñ" (C3 91)
// were cut after C3, the length of 2 would reach past the end and the result would be false.
bool endsInWholeCharacter(const std::string& s) {
    // The bytes before the dots end on a complete UTF-8 sequence.
    const std::string kept = s.substr(0, s.size() - 3);
    std::size_t i = 0;
    while (i < kept.size()) {
        const auto c = static_cast<unsigned char>(kept[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (i + len > kept.size()) return false;
        i += len;
    }
    return true;
}

TEST(NavBarTest, ShortenedTitleNeverEndsInHalfALetter) {
    HeadlessPlatform p;
    // The accented capitals take two bytes each, so a cut made byte by byte could land inside a
    // letter.
    for (std::string full :
         {"ÁÉÍÓÚÑÁÉÍÓÚÑÁÉÍÓÚÑÁÉÍÓÚÑÁÉÍÓÚÑ", "ÑANDÚ ÁREA PROGRAMÁTICA ÓPTICA ÚNICA",
          "PINGÜINO ÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜÜ"}) {
        auto bar = kit::CreateNavBar(p.engine(), options(full, true));
        const std::string shown = titleOf(*bar)->text();
        ASSERT_LT(shown.size(), full.size()) << full;
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        const std::string kept = shown.substr(0, shown.size() - 3);
        EXPECT_EQ(full.substr(0, kept.size()), kept);
        EXPECT_TRUE(endsInWholeCharacter(shown)) << shown;
    }
}

}  // namespace
