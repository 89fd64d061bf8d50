/*
 * Lays out tab bars on a headless platform and checks tab positions, default options, the
 * highlight that marks the current tab and the handling of taps. Tabs carry 1-based ids, and the
 * highlight carries the id of the tab it covers, so a release handler can treat a touch on either
 * one alike. A bar starts without a highlight; selected() puts one on top, and later calls leave
 * just one in place.
 */
#include "kit/ui/tab_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/headless_platform.h"

using namespace zv;
using engine::testing::HeadlessOptions;
using engine::testing::HeadlessPlatform;

namespace {

// 150 x 34 tab images.
constexpr const char* kTab = "assets/elements/toolBar1/toolBarBtn_1.png";
constexpr const char* kTabOver = "assets/elements/toolBar1/toolBarBtn_1_over.png";

kit::TabBarOptions twoTabs(kit::ButtonHandler onRelease = {}) {
    return {.tabs = {"Nombre", "Código"},
            .defaultImages = {kTab, kTab},
            .overImages = {kTabOver, kTabOver},
            .onRelease = std::move(onRelease),
            .size = 16,
            .offset = 0};
}

HeadlessOptions wideScreen() {
    HeadlessOptions o;
    o.metrics.screenX = -27;  // a visible width of 374
    return o;
}

TEST(TabBarTest, TwoTabsSpreadWithEqualGaps) {
    HeadlessPlatform p;
    auto bar = kit::newTabBar(p.engine(), twoTabs());
    ASSERT_EQ(bar->tabs().size(), 2u);
    // Two tabs of 150 leave 20 points for three gaps, 6.67 each. The centres fall at 6.67 + 75 =
    // 81.67 and 13.33 + 150 + 75 = 238.33, and the expected positions are these rounded down.
    EXPECT_EQ(bar->tabs()[0]->x(), 81);
    EXPECT_EQ(bar->tabs()[1]->x(), 238);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(bar->tabs()[i]->id, i + 1);
        // No background: the tabs' tops lie on the bar's origin.
        EXPECT_EQ(bar->tabs()[i]->y(), 17);
        EXPECT_EQ(bar->tabs()[i]->options().size, 16);
        EXPECT_EQ(bar->tabs()[i]->text()->color(), (engine::Color{255, 255, 255, 255}));
    }
    EXPECT_EQ(bar->x(), 0);
    // Without a background the bar is as high as its tabs, so its origin lies 34 above the bottom
    // edge.
    EXPECT_EQ(bar->y(), 480 - 34);
    EXPECT_FALSE(bar->highlight());
}

TEST(TabBarTest, TabsSpanTheVisibleWidthOfAWideScreen) {
    HeadlessPlatform p(wideScreen());
    auto bar = kit::newTabBar(p.engine(), twoTabs());
    p.engine().stage()->insert(bar);
    const auto first = bar->tabs()[0]->contentBounds();
    const auto last = bar->tabs()[1]->contentBounds();
    // The visible width of 374 less two tabs of 150 leaves 74 for three equal gaps of about 24.67.
    // The tolerance of 1 allows for tabs placed on whole points.
    const double leftGap = first.xMin - (-27);
    const double rightGap = (320 + 27) - last.xMax;
    EXPECT_NEAR(leftGap, 74.0 / 3, 1);
    EXPECT_NEAR(rightGap, 74.0 / 3, 1);
    EXPECT_NEAR(last.xMin - first.xMax, 74.0 / 3, 1);
}

TEST(TabBarTest, BuiltOnTheBottomEdgeOfEveryScreen) {
    for (const double screenY : {0.0, -30.0}) {
        // At -30 the visible area reaches 30 points below the design height, so the bar has to end
        // at 480 + 30 = 510.
        HeadlessOptions o;
        o.metrics.screenY = screenY;
        HeadlessPlatform p(o);
        auto bar = kit::newTabBar(p.engine(), twoTabs());
        EXPECT_EQ(bar->boundsInParent().yMax, 480 - screenY) << screenY;
    }
}

TEST(TabBarTest, BackgroundPutsTheTabsOnItsBottom) {
    HeadlessPlatform p;
    auto o = twoTabs();
    o.background = "assets/tabBar/tabBarBackground.png";  // 320 x 56
    auto bar = kit::newTabBar(p.engine(), std::move(o));
    // A tab centre at 56 - 17 = 39 puts the lower edge of the 34 point image at 56, the bottom of
    // the background.
    EXPECT_EQ(bar->tabs()[0]->y(), std::floor(56 - 17.0));
    EXPECT_EQ(bar->tabs()[0]->boundsInParent().yMax, 56);
    EXPECT_EQ(bar->y(), 480 - 56);
}

TEST(TabBarTest, DefaultImageNamesFollowThePosition) {
    HeadlessPlatform p;
    auto bar = kit::newTabBar(p.engine(), {.tabs = {"A", "B"}});
    // Image names count from 1: the tab at index 1 falls back to tab2.png.
    EXPECT_EQ(bar->tabs()[1]->options().defaultImage, "tab2.png");
    EXPECT_EQ(bar->tabs()[1]->options().over, "tab2_over.png");
    EXPECT_EQ(bar->tabs()[1]->options().font, "Helvetica");
    EXPECT_EQ(bar->tabs()[1]->options().size, 11);
    EXPECT_EQ(bar->tabs()[1]->options().offset, 14);
}

TEST(TabBarTest, SelectedLeavesOneHighlightOverTheLastTab) {
    HeadlessPlatform p;
    auto bar = kit::newTabBar(p.engine(), twoTabs());
    // Taken before the first selection, so that one extra child at the end proves the repeated
    // calls did not pile up highlights.
    const std::size_t tabsOnly = bar->numChildren();
    bar->selected(*bar->tabs()[0]);
    bar->selected(*bar->tabs()[1]);
    bar->selected(*bar->tabs()[1]);
    // Passing the highlight itself marks its own tab again.
    bar->selected(*bar->highlight());
    EXPECT_EQ(bar->numChildren(), tabsOnly + 1);
    // Fetched after the last selected() call, so the checks look at the highlight that is finally
    // in place.
    const auto& h = bar->highlight();
    EXPECT_EQ(bar->children().back(), h);
    EXPECT_EQ(h->id, 2);
    EXPECT_EQ(h->x(), 238);
    EXPECT_EQ(h->y(), 17);
    // The current tab rests on its over image and presses to its default image.
    EXPECT_EQ(h->options().defaultImage, kTabOver);
    EXPECT_EQ(h->options().over, kTab);
    EXPECT_EQ(h->label(), "Código");
}

TEST(TabBarTest, TapsReportTheTabPositionFromTabAndHighlight) {
    HeadlessPlatform p;
    std::vector<int> ids;
    int current = 1;
    int switches = 0;
    // Declared ahead of the assignment because the handler captures it by reference; it is used
    // only once a tap arrives, when the bar exists.
    std::shared_ptr<kit::TabBar> bar;
    bar = kit::newTabBar(p.engine(), twoTabs([&](const engine::TouchEvent& e) {
                             auto tab = kit::ImageButton::from(e);
                             ids.push_back(tab->id);
                             // Each tap records an id, but only a tab other than the current one
                             // moves the highlight. Taps on 1, 2 and 2 therefore give three ids
                             // and one switch.
                             if (tab->id != current) {
                                 current = tab->id;
                                 bar->selected(*tab);
                                 ++switches;
                             }
                             return true;
                         }));
    p.engine().stage()->insert(bar);
    // Matches the starting value of current, so the first tap meets a highlight and not the bare
    // tab.
    bar->selected(*bar->tabs()[0]);
    // Half a tab height above the bottom edge, the vertical centre of the tabs.
    const double y = 480 - 17;
    p.tap(81, y);   // the current tab: lands on the highlight
    p.tap(238, y);  // switches
    p.tap(238, y);  // the current tab again
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(bar->highlight()->id, 2);
    bar.reset();
}

}  // namespace
