#include "engine/press_tracker.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

// A 100 x 100 pressable centred at (100, 100) inside a group, inside a scroller over the whole
// stage that takes the touch over on any move.
class PressTrackerTest : public ::testing::Test {
  protected:
    PressTrackerTest() {
        auto backing = Rectangle::make(320, 480);
        backing->setPosition(160, 240);
        scroller->insert(backing);
        std::weak_ptr<Group> weak = scroller;
        scroller->setTouchListener([this, weak](const TouchEvent& e) {
            if (e.phase == TouchPhase::Moved) p.engine().touches().setFocus(weak.lock());
            return e.phase != TouchPhase::Began;
        });
        p.engine().stage()->insert(scroller);
        thing->setPosition(100, 100);
        thing->setTouchListener([this](const TouchEvent& e) {
            switch (e.phase) {
                case TouchPhase::Began:
                    press.press(e);
                    return true;
                case TouchPhase::Moved:
                    // Gives every move up to what lies beneath, as a move button does.
                    press.holds(e);
                    return false;
                case TouchPhase::Ended:
                case TouchPhase::Cancelled:
                    if (press.release(e)) ++acts;
                    return true;
            }
            return false;
        });
        parent->insert(thing);
        scroller->insert(parent);
    }
    HeadlessPlatform p;
    PressTracker press{p.engine().touches()};
    std::shared_ptr<Group> scroller = Group::make();
    std::shared_ptr<Group> parent = Group::make();
    std::shared_ptr<Rectangle> thing = Rectangle::make(100, 100);
    int acts = 0;
};

TEST_F(PressTrackerTest, AReleaseOnTheEdgeActsAndThePressEndsWithItsTouch) {
    p.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(p.engine().touches().focus(), thing);
    p.touch(TouchPhase::Ended, 150, 150);
    EXPECT_EQ(acts, 1);
    EXPECT_FALSE(press.pressed());
    EXPECT_EQ(p.engine().touches().focus(), nullptr);
}

TEST_F(PressTrackerTest, AScrollerThatTakesTheTouchOverEndsThePressForGood) {
    p.touch(TouchPhase::Began, 100, 100);
    EXPECT_TRUE(press.pressed());
    p.touch(TouchPhase::Moved, 100, 104);
    EXPECT_EQ(p.engine().touches().focus(), scroller);
    // The scroller took the move over after the thing had heard it: the press no longer holds.
    EXPECT_FALSE(press.pressed());
    p.touch(TouchPhase::Ended, 100, 100);
    // A later touch that begins off the thing and lifts on it does not act, and the press no
    // longer holds for any event.
    p.touch(TouchPhase::Began, 200, 300);
    p.touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(acts, 0);
    EXPECT_FALSE(press.holds({TouchPhase::Ended, {100, 100}, {100, 100}, 0, thing}));
    EXPECT_FALSE(press.pressed());
}

TEST_F(PressTrackerTest, AScreenThatStopsTakingInputDropsThePress) {
    p.touch(TouchPhase::Began, 100, 100);
    parent->setTouchEnabled(false);
    p.touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(acts, 0);
}

TEST(PressTravel, UnderTenPointsUpOrDownIsATap) {
    HeadlessPlatform p;
    PressTracker press(p.engine().touches());
    auto thing = Rectangle::make(10, 10);
    press.press({TouchPhase::Began, {5, 50}, {5, 50}, 0, thing});
    for (double dy : {-9.9, 9.9, 0.0}) EXPECT_TRUE(press.withinTap({.point = {300, 50 + dy}}));
    for (double dy : {-10.0, 10.0}) EXPECT_FALSE(press.withinTap({.point = {5, 50 + dy}}));
}

}  // namespace
