/*
 * Follows screens through changes made by a scene host whose view is on the stage. Each change
 * builds a new screen from the registered function, cleans the old one at once and lets go of it
 * when the effect is over. The tests watch this through clean counters kept in the fixture and a
 * weak reference to the newest "a", and they advance the clock to finish an effect.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/testing/fault_recorder.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

struct CountingScreen : Screen {
    // Points into the fixture, so the count can still be read after the screen is gone.
    int* cleans;
    explicit CountingScreen(int* c) : cleans(c) {
        auto r = Rectangle::make(320, 480);
        r->setReferencePoint(ReferencePoint::TopLeft);
        r->setPosition(0, 0);
        // Takes every touch, so the result of p.touch() tells whether touches reach the screen.
        r->setTouchListener([](const TouchEvent&) { return true; });
        insert(r);
    }
    void clean() override { ++*cleans; }
};

class SceneHostTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    SceneHost& host = p.engine().scenes();
    int cleansA = 0, cleansB = 0;
    // Weak, so that watching the screen does not keep it alive.
    std::weak_ptr<Screen> lastA;
    void SetUp() override {
        p.engine().stage()->insert(host.view());
        host.registerScreen("a", [this] {
            auto s = std::make_shared<CountingScreen>(&cleansA);
            lastA = s;
            return s;
        });
        host.registerScreen("b", [this] { return std::make_shared<CountingScreen>(&cleansB); });
    }
};

TEST_F(SceneHostTest, ChangeCallsCleanOnceAndReleasesTheOldScreen) {
    host.gotoScene("a", SceneEffect::None);
    host.gotoScene("b", SceneEffect::CrossFade);
    EXPECT_EQ(cleansA, 1);
    EXPECT_FALSE(lastA.expired());  // still fading out
    // The extra 40 ms is longer than one frame, so a frame is sure to fall after the end of the
    // fade.
    p.advance(SceneHost::kFadeMs + 40);
    EXPECT_EQ(cleansA, 1);
    EXPECT_TRUE(lastA.expired());
    EXPECT_EQ(host.view()->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(host.current()->alpha(), 1);
}

TEST_F(SceneHostTest, TouchesAreHeldBackDuringTheEffect) {
    host.gotoScene("a", SceneEffect::None);
    host.gotoScene("b", SceneEffect::SlideFromRight);
    EXPECT_FALSE(p.touch(TouchPhase::Began, 10, 10));
    p.advance(SceneHost::kSlideMs + 40);
    EXPECT_DOUBLE_EQ(host.current()->x(), 0);
    EXPECT_TRUE(p.touch(TouchPhase::Began, 10, 10));
}

TEST_F(SceneHostTest, ChangeDuringAnEffectEndsOnTheRightScreen) {
    host.gotoScene("a", SceneEffect::None);
    host.gotoScene("b", SceneEffect::SlideFromLeft);
    p.frames(2);
    // Comes two frames into the slide, so three screens are involved: the first "a", "b" and a
    // newly built "a". The first two are cleaned once each and the last stays.
    host.gotoScene("a", SceneEffect::CrossFade);
    p.advance(1000);
    EXPECT_EQ(host.currentName(), "a");
    EXPECT_EQ(cleansA, 1);
    EXPECT_EQ(cleansB, 1);
    EXPECT_EQ(host.view()->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(host.current()->x(), 0);
    EXPECT_DOUBLE_EQ(host.current()->alpha(), 1);
    zv::engine::testing::FaultRecorder faults;
    EXPECT_FALSE(host.gotoScene("nowhere", SceneEffect::None));
    EXPECT_EQ(faults.faults.size(), 1u);
    EXPECT_EQ(host.currentName(), "a");
}

TEST_F(SceneHostTest, ChangeToTheSameScreenRebuildsIt) {
    host.gotoScene("a", SceneEffect::None);
    // Copied now, because building the second "a" overwrites lastA.
    auto first = lastA;
    host.gotoScene("a", SceneEffect::CrossFade);
    p.advance(1000);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(cleansA, 1);
}

}  // namespace
