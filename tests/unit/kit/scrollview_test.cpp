#include <gtest/gtest.h>

#include <cmath>

#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"
#include "kit/scroll/scroll_view.h"
#include "scroll_test_support.h"

namespace zv::kit {
namespace {

using engine::TouchPhase;
using engine::testing::HeadlessPlatform;

constexpr double kTop = 20;
constexpr double kBottom = 48;

class ScrollViewTest : public ::testing::Test {
  protected:
    // A view filled with a white backing of the given height, as callers build them.
    std::shared_ptr<ScrollView> view(double contentHeight) {
        auto v = ScrollView::make(p.engine(), {.top = kTop, .bottom = kBottom});
        auto backing = engine::Rectangle::make(320, contentHeight);
        backing->setReferencePoint(engine::ReferencePoint::TopLeft);
        backing->setPosition(0, 0);
        v->insert(backing);
        v->addScrollBar();
        p.engine().stage()->insert(v);
        return v;
    }
    void stroke(double x, double y, double dy, int steps, int restFrames = 0) {
        testing::stroke(p, x, y, dy, steps, restFrames);
    }
    HeadlessPlatform p;
};

TEST_F(ScrollViewTest, ShortContentFollowsAtHalfSpeedAndGlidesBackIn400ms) {
    auto v = view(200);
    p.touch(TouchPhase::Began, 160, 200);
    p.frames(1);
    p.touch(TouchPhase::Moved, 160, 160);
    EXPECT_DOUBLE_EQ(v->y(), kTop - 20);
    p.frames(2);
    p.touch(TouchPhase::Ended, 160, 160);
    p.frames(1);  // the release glides back from the next frame
    ASSERT_TRUE(v->scroller().gliding());
    p.frames(11);
    EXPECT_LT(v->y(), kTop - 0.1);
    p.frames(2);
    EXPECT_DOUBLE_EQ(v->y(), kTop);
}

TEST_F(ScrollViewTest, AFlingPastTheLowerRestGlidesToIt) {
    auto v = view(1000);
    v->setY(-300);
    stroke(160, 400, -120, 4);
    p.frames(1);
    EXPECT_NEAR(v->scroller().physics().velocity(), -0.9 * 30 / engine::Engine::kFrameMs, 1e-9);
    p.advance(1500);
    EXPECT_DOUBLE_EQ(v->y(), 480 - 1000 - kBottom);
    EXPECT_FALSE(v->scroller().coasting());
}

TEST_F(ScrollViewTest, ATouchDuringAGlideStopsTheViewWhereItIs) {
    auto v = view(1000);
    stroke(160, 200, 80, 4, 2);  // down past the top, then a still release
    p.frames(4);
    ASSERT_TRUE(v->scroller().gliding());
    const double heldAt = v->y();
    p.touch(TouchPhase::Began, 160, 300);
    p.advance(500);
    EXPECT_DOUBLE_EQ(v->y(), heldAt);
    EXPECT_TRUE(v->dragging());
}

// A button that gives up a sideways drag: it takes the touch when it begins and lets a move of
// more than 15 points sideways go on to what lies beneath.
std::shared_ptr<engine::Rectangle> movingButton(engine::Engine& engine) {
    auto button = engine::Rectangle::make(200, 60);
    button->setTouchListener(
        [&engine, weak = std::weak_ptr<engine::Rectangle>()](const engine::TouchEvent& e) mutable {
            if (e.phase == TouchPhase::Began) {
                engine.touches().setFocus(e.target);
                return true;
            }
            return !(e.phase == TouchPhase::Moved && std::abs(e.point.x - e.start.x) > 15);
        });
    return button;
}

TEST_F(ScrollViewTest, ADragHandedOverByAButtonStartsWhereTheButtonLetGo) {
    auto v = view(1000);
    auto button = movingButton(p.engine());
    button->setPosition(160, 180);  // on the view's content, around content y 180
    v->insert(button);
    p.touch(TouchPhase::Began, 100, 200);
    p.frames(1);
    p.touch(TouchPhase::Moved, 110, 210);  // still the button's
    EXPECT_DOUBLE_EQ(v->y(), kTop);
    p.frames(1);
    p.touch(TouchPhase::Moved, 120, 215);  // sideways past 15: handed to the view
    EXPECT_TRUE(v->dragging());
    EXPECT_EQ(p.engine().touches().focus(), v);
    EXPECT_DOUBLE_EQ(v->y(), kTop);
    p.frames(1);
    p.touch(TouchPhase::Moved, 120, 195);
    EXPECT_DOUBLE_EQ(v->y(), kTop - 20);
    p.touch(TouchPhase::Ended, 120, 195);
    EXPECT_FALSE(v->dragging());
}

TEST_F(ScrollViewTest, ACancelledTouchEndsTheDrag) {
    auto v = view(1000);
    p.touch(TouchPhase::Began, 160, 200);
    p.frames(1);
    p.touch(TouchPhase::Moved, 160, 240);
    p.frames(2);
    p.touch(TouchPhase::Cancelled, 160, 240);
    EXPECT_FALSE(v->dragging());
    EXPECT_FALSE(v->isFocus());
    EXPECT_FALSE(v->scroller().tracking());
    p.advance(600);
    EXPECT_DOUBLE_EQ(v->y(), kTop);
    // A later move belongs to no drag until a touch starts one.
    EXPECT_EQ(p.engine().touches().focus(), nullptr);
}

// A screen change holds touches back: the view hears its drag cancelled and lets go.
TEST_F(ScrollViewTest, TouchesHeldBackMidDragEndTheDrag) {
    auto v = view(1000);
    p.touch(TouchPhase::Began, 160, 200);
    p.frames(1);
    p.touch(TouchPhase::Moved, 160, 240);
    p.engine().touches().setBlocked(true);
    EXPECT_FALSE(v->dragging());
    EXPECT_FALSE(v->scroller().tracking());
    p.advance(600);
    EXPECT_DOUBLE_EQ(v->y(), kTop);
}

TEST_F(ScrollViewTest, AnEndWithoutADragChangesNothing) {
    auto v = view(1000);
    const auto listeners = p.engine().frames().count();
    p.touch(TouchPhase::Ended, 160, 200);
    p.touch(TouchPhase::Cancelled, 160, 200);
    EXPECT_FALSE(v->dragging());
    EXPECT_EQ(p.engine().frames().count(), listeners);
    p.advance(500);
    EXPECT_DOUBLE_EQ(v->y(), kTop);
}

TEST_F(ScrollViewTest, TwoViewsScrollIndependently) {
    auto left = view(1000);
    auto right = view(1000);
    right->setX(400);
    stroke(160, 300, -60, 3);
    p.advance(2000);
    EXPECT_LT(left->y(), kTop);
    EXPECT_DOUBLE_EQ(right->y(), kTop);
}

TEST_F(ScrollViewTest, CleanUpDuringAFlingStopsItAndFadesTheBar) {
    auto v = view(2000);
    stroke(160, 400, -120, 4);
    p.frames(2);
    const double y = v->y();
    v->cleanUp();
    p.advance(450);
    EXPECT_DOUBLE_EQ(v->y(), y);
    EXPECT_DOUBLE_EQ(v->scrollBar()->object()->alpha(), 0);
    // Still on screen: it can be dragged again.
    stroke(160, 300, -30, 3, 2);
    EXPECT_LT(v->y(), y);
}

TEST_F(ScrollViewTest, ARemovedViewTakesItsBarAndFrameJobsWithIt) {
    auto& stage = *p.engine().stage();
    const auto objects = stage.numChildren();
    const auto listeners = p.engine().frames().count();
    std::weak_ptr<engine::Rectangle> bar;
    {
        auto v = view(1000);
        bar = v->scrollBar()->object();
        stroke(160, 300, -90, 3);
        p.frames(1);
        v->cleanUp();
        v->removeSelf();
    }
    p.frames(1);
    ASSERT_FALSE(bar.expired());  // fading out
    p.advance(450);
    EXPECT_TRUE(bar.expired());
    EXPECT_EQ(stage.numChildren(), objects);
    EXPECT_EQ(p.engine().frames().count(), listeners);
}

}  // namespace
}  // namespace zv::kit

namespace zv::kit {
namespace {

// Under letterboxing on both axes the view takes touches only inside its band: the visible
// width, from its top to the top of what covers the screen's foot, wherever it has scrolled to.
TEST(ScrollViewBand, OnlyTheBandTakesTouches) {
    HeadlessPlatform p({.metrics = {.screenX = -20, .screenY = -30}});
    // The foot's cover is 48 high: the band ends at -30 + 540 - 48 = 462.
    auto v = ScrollView::make(p.engine(), {.top = kTop, .bottom = -30 + kBottom});
    auto backing = engine::Rectangle::make(400, 2000);
    backing->setReferencePoint(engine::ReferencePoint::TopLeft);
    backing->setPosition(-40, -500);
    v->insert(backing);
    p.engine().stage()->insert(v);
    struct Case {
        double x, y;
        bool taken;
    };
    for (const double scrolled : {0.0, -300.0}) {
        v->setY(kTop + scrolled);
        for (const auto& c :
             {Case{160, kTop + 1, true}, Case{160, 461, true}, Case{-19, 100, true},
              Case{339, 100, true}, Case{160, kTop - 1, false}, Case{160, 463, false},
              Case{-21, 100, false}, Case{341, 100, false}}) {
            p.touch(TouchPhase::Began, c.x, c.y);
            EXPECT_EQ(v->dragging(), c.taken) << c.x << ", " << c.y << " scrolled " << scrolled;
            p.touch(TouchPhase::Ended, c.x, c.y);
        }
    }
}

}  // namespace
}  // namespace zv::kit
