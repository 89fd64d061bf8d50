/*
 * Starts the whole app on a headless platform and checks the state it builds, the two bottom bars
 * and the way from splash to home. StartTest gets its state from zv::app::start, and its helpers
 * turn a bar number and a tab position into a tap at the tab's centre, then let a second of
 * simulated time pass so that the change of scene can finish. Marks are counted across the entire
 * bar, which catches an old tab left pressed as well as a missing mark. One test builds AppState
 * directly, since it needs other screen metrics.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_start.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"
#include "kit/scroll/scrollable_list.h"
#include "kit/ui/image_button.h"
#include "shell/bars/bottom_bars.h"
#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"

using namespace zv;
using namespace zv::shell;
using engine::testing::HeadlessPlatform;

namespace {

class StartTest : public ::testing::Test {
  protected:
    // Declared before the state, which is built from its engine; members are destroyed in reverse,
    // so the fixture lets go of the state first.
    HeadlessPlatform p;
    std::shared_ptr<AppState> state =
        zv::app::start(p.engine(), {.serviceBase = "https://registry.test"});

    // Centre of tab `position` of a bar at rest, in content coordinates.
    engine::Point tabCentre(int bar, int position) {
        // Positions count from 1 and the list from 0, so tab 5 is entry 4. at() throws on a bad
        // position, including 0, which wraps to a huge index.
        const auto b =
            state->bar(bar).list.at(static_cast<std::size_t>(position - 1))->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    int markedCount(int bar) {
        int n = 0;
        for (auto& tab : state->bar(bar).list) n += tab->pressed() ? 1 : 0;
        return n;
    }
    void tapTab(int bar, int position) {
        const auto c = tabCentre(bar, position);
        p.tap(c.x, c.y);
        p.advance(1000);
    }
};

TEST_F(StartTest, StartBuildsStateBarsAndSplash) {
    EXPECT_EQ(p.engine().scenes().currentName(), "updateScene");
    for (const auto& r : kRegistries) {
        EXPECT_EQ(state->sceneTable(r.tag), SceneStack{firstScreen(r.tag)});
        EXPECT_TRUE(state->reportTable(r.tag).empty());
    }
    // Fatal on failure, because the next check indexes into the group.
    ASSERT_EQ(state->mainGroup->numChildren(), 3u);
    EXPECT_EQ(state->mainGroup->child(0), p.engine().scenes().view());
    EXPECT_FALSE(state->tabBarGroup1->isVisible());
    EXPECT_FALSE(state->tabBarGroup2->isVisible());
    EXPECT_EQ(state->tabBarGroup1->list.size(), 9u);
    EXPECT_EQ(state->tabBarGroup2->list.size(), 4u);
    EXPECT_DOUBLE_EQ(state->barHeight(1), kBarHeight);
    const auto b = state->tabBarGroup1->contentBounds();
    EXPECT_DOUBLE_EQ(b.yMax, 480);
}

TEST_F(StartTest, TabsMarkExactlyOneAndKeepStacks) {
    // Start leaves both bars hidden, so a test shows a bar before it taps a tab.
    state->tabBarGroup1->setVisible(true);
    state->sceneTableMoldek.push_back("placeholderDeep");  // a registry left two screens deep
    // The tab opens the last name on its registry's stack, so this pushed name needs a factory
    // before tab 3 is tapped.
    p.engine().scenes().registerScreen("placeholderDeep", [] {
        struct Deep : engine::Screen {};
        return std::make_shared<Deep>();
    });
    tapTab(1, 2);
    EXPECT_EQ(p.engine().scenes().currentName(), "tirvaScene");
    EXPECT_EQ(markedCount(1), 1);
    EXPECT_TRUE(state->tabBarGroup1->list[1]->pressed());
    tapTab(1, 3);
    EXPECT_EQ(p.engine().scenes().currentName(), "placeholderDeep");
    EXPECT_TRUE(state->tabBarGroup1->list[2]->pressed());
    EXPECT_EQ(markedCount(1), 1);
    tapTab(1, 3);  // the tab already on show: still marked, screen rebuilt
    EXPECT_TRUE(state->tabBarGroup1->list[2]->pressed());
    EXPECT_EQ(markedCount(1), 1);
    // Still the first screen plus the pushed one: switching tabs neither pushes nor pops.
    EXPECT_EQ(state->sceneTableMoldek.size(), 2u);
}

TEST_F(StartTest, HomeTabHidesItsBar) {
    // An empty screen stands in for home, so that the test exercises the tab and not the home
    // content.
    p.engine().scenes().registerScreen("homeScene", [] {
        struct Home : engine::Screen {};
        return std::make_shared<Home>();
    });
    state->tabBarGroup2->setVisible(true);
    tapTab(2, 2);
    EXPECT_EQ(p.engine().scenes().currentName(), "geoTirvaScene");
    tapTab(2, 1);
    EXPECT_EQ(p.engine().scenes().currentName(), "homeScene");
    EXPECT_FALSE(state->tabBarGroup2->isVisible());
}

TEST_F(StartTest, BarBackgroundTakesTouchesBesideTheTabs) {
    state->tabBarGroup2->setVisible(true);
    tapTab(2, 2);
    bool reached = false;
    auto beneath = engine::Rectangle::make(320, 480);
    beneath->setPosition(160, 240);
    // The assignment yields true, so one expression both records the touch and reports it as
    // handled.
    beneath->setTouchListener([&](const engine::TouchEvent&) { return reached = true; });
    p.engine().scenes().current()->insert(beneath);
    // Bar 2's four tabs fill 276 points: the right end of the bar holds no tab.
    EXPECT_TRUE(p.tap(315, 470));
    EXPECT_FALSE(reached);
    // The control case: the same rectangle does get a touch above the bar, so the first tap was
    // stopped by the bar and not by a listener that never fires.
    EXPECT_TRUE(p.tap(160, 200));
    EXPECT_TRUE(reached);
}

TEST(BottomBars, BackgroundSpansTheVisibleWidth) {
    // A screen wider and taller than the content: the visible screen runs from x -20 to 340.
    HeadlessPlatform p(
        {.metrics = {.contentWidth = 320, .contentHeight = 480, .screenX = -20, .screenY = -30}});
    AppState state{p.engine(), {.serviceBase = "https://registry.test"}};
    for (const int number : {1, 2}) {
        const auto bar = makeBottomBar(state, number);
        const auto b = bar->child(0)->contentBounds();
        // The offsets count on both sides: 320 + 2 * 20 gives a width of 360 from x -20, and 480 +
        // 30 puts the lower edge at 510.
        EXPECT_EQ(b.xMin, -20) << number;
        EXPECT_EQ(b.width(), 360) << number;
        EXPECT_EQ(b.yMax, 510) << number;
        EXPECT_EQ(b.height(), kBarHeight) << number;
    }
}

TEST_F(StartTest, BarOneSlidesWhenDraggedFromATab) {
    state->tabBarGroup1->setVisible(true);
    const auto c = tabCentre(1, 5);
    // Sideways past the tab's slack: the strip under the tabs takes the touch over.
    p.drag(c, {c.x - 150, c.y}, 6);
    p.advance(1000);
    // The bar holds its background, then the strip.
    auto strip = std::dynamic_pointer_cast<kit::ScrollableList>(state->tabBarGroup1->child(1));
    ASSERT_TRUE(strip);
    EXPECT_LT(strip->offset(), 0);
    // The strip must come to rest on a whole number of tabs. For a negative offset fmod gives a
    // negative remainder or -0.0, and -0.0 still compares equal to 0.
    EXPECT_EQ(std::fmod(strip->offset(), strip->pitch()), 0);
    EXPECT_EQ(markedCount(1), 0);  // a drag opens no tab
    EXPECT_EQ(p.engine().scenes().currentName(), "updateScene");
}

TEST_F(StartTest, AFingerThatComesInFromTheScreenDoesNotSlideTheBar) {
    state->tabBarGroup1->setVisible(true);
    tapTab(1, 2);
    // Down on the screen above the bar, where nothing listens, then along the bar.
    p.touch(engine::TouchPhase::Began, 160, 300);
    // The finger enters the bar at x 160 and then travels 100 points left along it. Only where the
    // touch began differs in kind from the drag that does slide the strip.
    for (const double x : {160.0, 130.0, 60.0}) {
        p.frames(1);
        p.touch(engine::TouchPhase::Moved, x, 452);
    }
    p.touch(engine::TouchPhase::Ended, 60, 452);
    p.advance(1000);
    auto strip = std::dynamic_pointer_cast<kit::ScrollableList>(state->tabBarGroup1->child(1));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->offset(), 0);
}

}  // namespace

namespace {

TEST_F(StartTest, SplashToHomeThenARowOpensItsRegistry) {
    p.advance(2200);
    // Fatal on failure, because the response below is addressed to request 0.
    ASSERT_EQ(p.requests().size(), 1u);
    p.respond(0,
              "<r><Noticias><Noticia><titulo>Vacunas</titulo><fecha>hoy</fecha>"
              "<detalle>x</detalle></Noticia></Noticias></r>");
    p.advance(1000);
    EXPECT_EQ(p.engine().scenes().currentName(), "homeScene");
    EXPECT_FALSE(state->tabBarGroup1->isVisible());
    EXPECT_FALSE(state->tabBarGroup2->isVisible());
    EXPECT_TRUE(p.showsText("Vacunas"));
    // The first row is TIRVA.
    const auto title = p.boundsOfText("TIRVA");
    ASSERT_TRUE(title.has_value());
    // Aims 5 points inside the title's left edge at mid height, so the tap lands on the row
    // through its text.
    p.tap(title->xMin + 5, (title->yMin + title->yMax) / 2);
    p.advance(1000);
    EXPECT_EQ(p.engine().scenes().currentName(), "tirvaScene");
    EXPECT_TRUE(state->tabBarGroup1->isVisible());
    EXPECT_TRUE(state->tabBarGroup1->list[1]->pressed());
    EXPECT_EQ(markedCount(1), 1);
}

}  // namespace
