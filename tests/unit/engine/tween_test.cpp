/*
 * Checks tweens on a headless platform, where the tests step time by frames or milliseconds and
 * compare values at known moments. A parameterised suite checks the easing curves on their own.
 * The fixture tests put one box on the stage, start tweens through the engine and read the box
 * after a chosen number of frames. Starting a tween changes nothing by itself, even with a
 * duration of zero: values move when a later frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

struct EasingCase {
    Easing easing;
    double t;         // fraction of the time
    double expected;  // eased progress
};

class EasingTest : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingTest, ProgressAtFraction) {
    const auto c = GetParam();
    EXPECT_NEAR(ease(c.easing, c.t), c.expected, 1e-9);
}

// InExpo at 0.5 fits 2^(10(t - 1)), which is 2^-5. That formula gives 2^-10 at 0, and its OutExpo
// mirror misses 1 by as much, so the cases at 0 and 1 hold ease to exact end points. OutQuad is 1
// - (1 - t)^2: at 0.1 that is 1 - 0.81 = 0.19.
INSTANTIATE_TEST_SUITE_P(AllEasings, EasingTest,
                         ::testing::Values(EasingCase{Easing::Linear, 0.25, 0.25},
                                           EasingCase{Easing::Linear, 1, 1},
                                           EasingCase{Easing::InExpo, 0, 0},
                                           EasingCase{Easing::InExpo, 0.5, std::pow(2.0, -5)},
                                           EasingCase{Easing::InExpo, 1, 1},
                                           EasingCase{Easing::OutExpo, 0.5, 1 - std::pow(2.0, -5)},
                                           EasingCase{Easing::OutExpo, 1, 1},
                                           EasingCase{Easing::OutQuad, 0.5, 0.75},
                                           EasingCase{Easing::OutQuad, 0.1, 0.19}));

class TweenTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    Engine& e = p.engine();
    std::shared_ptr<Rectangle> box = Rectangle::make(10, 10);
    void SetUp() override { e.stage()->insert(box); }
};

TEST_F(TweenTest, ValuesFollowTheEasingAndEndExactly) {
    // 300 ms is 9 frames; after 5 frames (166.7 ms) a linear tween of x from 0 to 300 is at 166.7.
    e.tween(box, {.time = 300, .x = 300.0});
    p.frames(5);
    EXPECT_NEAR(box->x(), 5 * Engine::kFrameMs, 1e-6);
    p.frames(4);
    EXPECT_DOUBLE_EQ(box->x(), 300);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    e.tween(box, {.time = 100, .delay = 100, .alpha = 0.0});
    box->setAlpha(0.5);  // changed during the delay: the tween starts from here
    p.advance(100);      // the delay ends on the frame at 100 ms
    EXPECT_DOUBLE_EQ(box->alpha(), 0.5);
    p.advance(50);
    // One frame falls into these 50 ms, the one at 133.3 ms, so a third of the tween has run and
    // alpha is about 0.333.
    EXPECT_NEAR(box->alpha(), 0.5 * (1 - 33.333333 / 100), 1e-3);
    p.advance(100);
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
}

TEST_F(TweenTest, CancelLeavesValuesAndRunsNoCompletion) {
    bool done = false;
    const TweenId id = e.tween(box, {.time = 300, .x = 300.0, .onComplete = [&] { done = true; }});
    p.frames(3);
    const double reached = box->x();
    e.cancelTween(id);
    // Twenty frames run well past the ninth, where the tween would have ended and called back.
    p.frames(20);
    EXPECT_DOUBLE_EQ(box->x(), reached);
    EXPECT_FALSE(done);
    EXPECT_FALSE(e.tweens().running(id));
}

TEST_F(TweenTest, CompletionSeesEndValuesAndRunsInStartOrder) {
    std::vector<std::string> order;
    e.tween(box, {.time = 100, .easing = Easing::OutExpo, .x = 50.0, .onComplete = [&] {
                      EXPECT_DOUBLE_EQ(box->x(), 50);
                      order.push_back("x");
                  }});
    // Both tweens move the same box and end on the same frame, so the callbacks are ordered by
    // which tween was started first.
    e.tween(box,
            {.time = 100, .easing = Easing::InExpo, .y = 70.0, .xScale = 2.0, .onComplete = [&] {
                 EXPECT_DOUBLE_EQ(box->y(), 70);
                 EXPECT_DOUBLE_EQ(box->xScale(), 2);
                 order.push_back("y");
             }});
    p.advance(200);
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y"}));
}

TEST_F(TweenTest, TweenOfAGoneObjectDoesNothing) {
    bool done = false;
    auto other = Rectangle::make(5, 5);
    e.stage()->insert(other);
    e.tween(other, {.time = 100, .x = 100.0, .onComplete = [&] { done = true; }});
    other->removeSelf();
    p.frames(1);
    EXPECT_DOUBLE_EQ(other->x(), 0);  // removed, not yet released: untouched
    std::weak_ptr<Rectangle> weak = other;
    // The test gives up its last reference here, so the weak pointer expires only if neither the
    // stage nor the tween keeps the object alive.
    other.reset();
    p.advance(200);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(done);
    EXPECT_EQ(e.tweens().count(), 0u);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextFrame) {
    bool done = false;
    e.tween(box, {.time = 0, .x = 9.0, .onComplete = [&] { done = true; }});
    EXPECT_DOUBLE_EQ(box->x(), 0);
    p.frames(1);
    EXPECT_DOUBLE_EQ(box->x(), 9);
    EXPECT_TRUE(done);
}

}  // namespace
