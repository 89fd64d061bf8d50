#include "kit/scroll/scrollable_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

namespace zv::kit {
namespace {

using engine::TouchPhase;
using engine::testing::HeadlessPlatform;

// The bottom tab bars' strip: 64 x 50 elements, 5 apart, snapping, on a 320-point screen.
const ScrollableListOptions kTabBarOptions{.orientation = "h",
                                           .snap = true,
                                           .width = 320,
                                           .elemWidth = 64,
                                           .elemHeight = 50,
                                           .elemHPadding = 5,
                                           .elemVPadding = 0,
                                           .bgColor = {5, 5, 5, 0}};

class StripTest : public ::testing::Test {
  protected:
    // `listener`, when given, is every element's.
    std::shared_ptr<ScrollableList> strip(int buttons, engine::TouchListener listener = {}) {
        std::vector<std::shared_ptr<engine::DisplayObject>> items;
        for (int i = 0; i < buttons; ++i) {
            items.push_back(engine::Rectangle::make(64, 50));
            if (listener) items.back()->setTouchListener(listener);
        }
        auto s = ScrollableList::create(p.engine(), items, kTabBarOptions);
        s->setPosition(0, 400);
        p.engine().stage()->insert(s);
        return s;
    }
    // A finger along the strip: down at the first x, a frame to each next x, lifted at the last.
    void slide(std::initializer_list<double> xs, TouchPhase end = TouchPhase::Ended) {
        const double* x = xs.begin();
        p.touch(TouchPhase::Began, *x, 420);
        for (++x; x != xs.end(); ++x) {
            p.frames(1);
            p.touch(TouchPhase::Moved, *x, 420);
        }
        p.touch(end, *(xs.end() - 1), 420);
    }
    // The offset an out-quad glide from `from` to `to` of `ms` shows `elapsed` ms in.
    static double outQuad(double from, double to, double ms, double elapsed) {
        const double t = std::min(1.0, elapsed / ms);
        return from + (to - from) * (-t * (t - 2));
    }
    HeadlessPlatform p;
};

TEST_F(StripTest, ElementsSitOnePitchApartAndKnowTheirPlace) {
    auto s = strip(9);
    ASSERT_EQ(s->displayElements().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const auto b = s->displayElements()[i]->contentBounds();
        EXPECT_DOUBLE_EQ(b.xMin, 5 + 69.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(b.yMin, 400);
        EXPECT_EQ(s->elementNumber(*s->displayElements()[i]), i + 1);
    }
    EXPECT_DOUBLE_EQ(s->minX(), -306);
    EXPECT_DOUBLE_EQ(s->maxX(), 0);
    EXPECT_DOUBLE_EQ(strip(4)->minX(), 0);
    EXPECT_EQ(ScrollableList::create(p.engine(), {}, {.orientation = "v"}), nullptr);
}

TEST_F(StripTest, AReleaseAtMinus100SnapsToMinus69In131ms) {
    auto s = strip(9);
    p.touch(TouchPhase::Began, 200, 420);
    p.frames(1);
    p.touch(TouchPhase::Moved, 215, 420);  // taken: 15 points from the start; nothing moves
    EXPECT_DOUBLE_EQ(s->offset(), 0);
    p.frames(1);
    p.touch(TouchPhase::Moved, 100, 420);  // reversed here
    EXPECT_DOUBLE_EQ(s->offset(), -100);
    p.frames(1);
    p.touch(TouchPhase::Ended, 100, 420);  // where it last reversed: the projection is -100
    EXPECT_EQ(s->n(), 2u);
    const double released = p.now();
    p.frames(2);
    EXPECT_NEAR(s->offset(), outQuad(-100, -69, 131, p.now() - released), 1e-9);
    p.frames(2);
    EXPECT_DOUBLE_EQ(s->offset(), -69);
}

TEST_F(StripTest, AFlingFarLeftRestsAtTheLowerLimit) {
    auto s = strip(9);
    slide({250, 235, 100});
    EXPECT_EQ(s->n(), 6u);
    p.advance(1000);
    EXPECT_DOUBLE_EQ(s->offset(), -306);
}

TEST_F(StripTest, AReleaseBeyondTheEndsGlidesBackIn200ms) {
    struct Case {
        int buttons;
        double dx;
    };
    // Bar 1 dragged right past its start; bar 2, which fits, dragged 40 either way.
    for (const Case c : {Case{9, 120}, Case{4, 40}, Case{4, -40}}) {
        auto s = strip(c.buttons);
        p.touch(TouchPhase::Began, 160, 420);
        p.frames(1);
        p.touch(TouchPhase::Moved, 160 + c.dx / 2, 420);
        p.frames(1);
        p.touch(TouchPhase::Moved, 160 + c.dx, 420);
        EXPECT_DOUBLE_EQ(s->offset(), c.dx);  // no limit while the finger is down
        p.frames(1);
        p.touch(TouchPhase::Ended, 160 + c.dx, 420);
        const double released = p.now();
        p.frames(3);
        EXPECT_NEAR(s->offset(), outQuad(c.dx, 0, 200, p.now() - released), 1e-9) << c.dx;
        p.frames(4);
        EXPECT_DOUBLE_EQ(s->offset(), 0);
        EXPECT_EQ(s->n(), 1u);
        s->removeSelf();
    }
}

TEST_F(StripTest, ATouchWithinTenPointsNeverMovesTheStrip) {
    auto s = strip(9);
    p.touch(TouchPhase::Began, 160, 420);
    for (int i = 0; i < 30; ++i) {
        p.frames(1);
        p.touch(TouchPhase::Moved, 160 + (i % 2 ? 7 : -7), 427);
    }
    p.touch(TouchPhase::Ended, 167, 427);
    p.advance(500);
    EXPECT_DOUBLE_EQ(s->offset(), 0);
    EXPECT_EQ(s->n(), 1u);
}

TEST_F(StripTest, OnlyTheMovementSinceTheLastReversalIsProjected) {
    auto s = strip(9);
    p.touch(TouchPhase::Began, 300, 420);
    p.frames(1);
    p.touch(TouchPhase::Moved, 280, 420);
    p.frames(1);
    p.touch(TouchPhase::Moved, 100, 420);  // -200: fast to the left
    p.frames(1);
    p.touch(TouchPhase::Moved, 110, 420);  // reversed
    p.frames(3);
    p.touch(TouchPhase::Moved, 120, 420);
    p.touch(TouchPhase::Ended, 120, 420);
    // -180 + 100 / 100 ms * 10 = -170, snapped to -138 (two pitches).
    p.advance(1000);
    EXPECT_DOUBLE_EQ(s->offset(), -138);
    EXPECT_EQ(s->n(), 3u);
}

TEST_F(StripTest, AReleaseInTheSameMillisecondAsTheTakeOverStaysFinite) {
    auto s = strip(9);
    p.touch(TouchPhase::Began, 200, 420);
    p.frames(1);
    p.touch(TouchPhase::Moved, 189, 420);  // taken
    p.touch(TouchPhase::Moved, 150, 420);
    p.touch(TouchPhase::Ended, 150, 420);  // no time since: counts as 1 ms, far past the end
    p.advance(1000);
    EXPECT_DOUBLE_EQ(s->offset(), -306);
}

TEST_F(StripTest, ACancelledTouchEndsLikeARelease) {
    auto s = strip(4);
    slide({160, 200, 230}, TouchPhase::Cancelled);
    EXPECT_EQ(p.engine().touches().focus(), nullptr);
    p.advance(500);
    EXPECT_DOUBLE_EQ(s->offset(), 0);
}

TEST_F(StripTest, ATouchDuringAGlideStopsTheElementsWhereTheyAre) {
    auto s = strip(9);
    slide({250, 235, 100});
    p.frames(2);
    const double heldAt = s->offset();
    p.touch(TouchPhase::Began, 160, 420);
    p.advance(500);
    EXPECT_DOUBLE_EQ(s->offset(), heldAt);
    p.touch(TouchPhase::Ended, 160, 420);
    EXPECT_DOUBLE_EQ(s->offset(), heldAt);
}

TEST_F(StripTest, AFingerThatComesInFromOutsideDoesNotSlideTheStrip) {
    auto s = strip(9);
    // A touch on the strip whose end lands outside it: the strip never hears that end.
    p.touch(TouchPhase::Began, 200, 420);
    p.touch(TouchPhase::Ended, 200, 300);
    // The next touch begins above the strip and slides along it.
    p.touch(TouchPhase::Began, 200, 300);
    for (const double x : {200.0, 150.0, 60.0}) {
        p.frames(1);
        p.touch(TouchPhase::Moved, x, 420);
    }
    p.touch(TouchPhase::Ended, 60, 420);
    p.advance(1000);
    EXPECT_DOUBLE_EQ(s->offset(), 0);
}

// An element that claims the beginning of its touch keeps the whole touch from the strip, the
// moves it gives up included.
TEST_F(StripTest, AnElementThatClaimsItsTouchKeepsTheStripStill) {
    auto s = strip(9, [](const engine::TouchEvent& e) { return e.phase != TouchPhase::Moved; });
    slide({110, 85, 60, 35, 10});
    p.advance(1000);
    EXPECT_DOUBLE_EQ(s->offset(), 0);
    // A touch begun in a gap between elements, on the strip itself, still slides it.
    slide({140, 120, 60, 10});
    p.advance(1000);
    EXPECT_LT(s->offset(), 0);
}

// Bar 2's buttons, made like tab buttons that give up a sideways drag: a tap on one is the
// button's own, and a drag springs back.
TEST_F(StripTest, TheFourButtonsOfBarTwoDoNotScroll) {
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    int released = 0;
    for (int i = 0; i < 4; ++i) {
        auto button = engine::Rectangle::make(64, 50);
        button->setTouchListener([this, &released](const engine::TouchEvent& e) {
            if (e.phase == TouchPhase::Began) p.engine().touches().setFocus(e.target);
            if (e.phase == TouchPhase::Moved) return std::abs(e.point.x - e.start.x) <= 15;
            if (e.phase == TouchPhase::Ended && p.engine().touches().focus() == e.target) {
                ++released;
            }
            return false;  // the press claims nothing
        });
        items.push_back(button);
    }
    auto s = ScrollableList::create(p.engine(), items, kTabBarOptions);
    s->setPosition(0, 400);
    p.engine().stage()->insert(s);

    p.tap(110, 425);
    EXPECT_EQ(released, 1);
    p.drag({110, 425}, {170, 425}, 4);
    EXPECT_EQ(released, 1);  // taken over by the strip: no release for the button
    p.advance(500);
    EXPECT_DOUBLE_EQ(s->offset(), 0);
    EXPECT_EQ(s->n(), 1u);
}

}  // namespace
}  // namespace zv::kit
