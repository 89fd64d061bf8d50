#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

class TouchTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    std::vector<std::string> log;
    std::shared_ptr<Rectangle> box(const std::string& name, double x, double y, bool handles) {
        auto r = Rectangle::make(100, 100);
        r->setPosition(x, y);
        r->setTouchListener([this, name, handles](const TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return handles;
        });
        p.engine().stage()->insert(r);
        return r;
    }
};

TEST_F(TouchTest, FrontToBackAndUnhandledGoesBeneath) {
    auto back = box("back", 100, 100, true);
    auto front = box("front", 120, 120, false);
    EXPECT_TRUE(p.touch(TouchPhase::Began, 110, 110));
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "back:began"}));
}

TEST_F(TouchTest, HiddenAndTransparentObjectsTakeNoTouch) {
    auto back = box("back", 100, 100, true);
    auto hidden = box("hidden", 100, 100, true);
    auto clear = box("clear", 100, 100, true);
    hidden->setVisible(false);
    clear->setAlpha(0);
    p.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"back:began"}));
}

TEST_F(TouchTest, FocusHolderHearsLaterPhasesAndCanBeTakenOver) {
    auto scroller = box("scroller", 100, 100, true);
    auto button = Rectangle::make(40, 40);
    button->setPosition(100, 100);
    int buttonEvents = 0;
    button->setTouchListener([&](const TouchEvent& e) {
        ++buttonEvents;
        if (e.phase == TouchPhase::Began) p.engine().touches().setFocus(e.target);
        return e.phase != TouchPhase::Moved;  // gives a move up to the scroller beneath
    });
    scroller->setTouchListener([&](const TouchEvent& e) {
        log.push_back("scroller");
        if (e.phase == TouchPhase::Moved) p.engine().touches().setFocus(e.target);
        return true;
    });
    p.engine().stage()->insert(button);
    p.touch(TouchPhase::Began, 100, 100);
    EXPECT_EQ(buttonEvents, 1);
    EXPECT_TRUE(log.empty());
    p.touch(TouchPhase::Moved, 300, 300);  // outside both: the focus holder hears it first
    EXPECT_EQ(buttonEvents, 2);
    EXPECT_TRUE(log.empty());  // nothing at (300, 300) beneath
    p.touch(TouchPhase::Moved, 110, 100);
    EXPECT_EQ(buttonEvents, 3);
    EXPECT_EQ(log.size(), 1u);  // the scroller took the focus over
    p.touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(buttonEvents, 3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(p.engine().touches().focus(), nullptr);
}

TEST_F(TouchTest, ObjectRemovedFromItsOwnHandler) {
    auto below = box("below", 100, 100, true);
    auto self = Rectangle::make(50, 50);
    self->setPosition(100, 100);
    std::weak_ptr<Rectangle> weak = self;
    self->setTouchListener([&](const TouchEvent& e) {
        e.target->removeSelf();
        return false;  // unhandled: goes on to what lay beneath
    });
    p.engine().stage()->insert(self);
    self.reset();
    p.touch(TouchPhase::Began, 100, 100);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"below:began"}));
    p.touch(TouchPhase::Ended, 100, 100);
}

}  // namespace
