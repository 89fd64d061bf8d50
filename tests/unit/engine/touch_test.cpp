#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/group.h"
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

// A group's clip, in its own frame, bounds what under it takes a touch, the group itself
// included, and every clip above it counts.
TEST_F(TouchTest, ClippedAwayPartsTakeNoTouch) {
    auto outer = Group::make();
    outer->setPosition(50, 0);
    outer->setClip(Bounds::of(0, 0, 200, 200));  // content x 50 to 250
    auto inner = Group::make();
    inner->setXScale(2);
    inner->setClip(Bounds::of(0, 0, 60, 300));  // content x 50 to 170
    inner->setTouchListener([this](const TouchEvent&) {
        log.push_back("inner");
        return false;
    });
    auto r = Rectangle::make(400, 400);
    r->setReferencePoint(ReferencePoint::TopLeft);
    r->setTouchListener([this](const TouchEvent&) {
        log.push_back("rect");
        return false;
    });
    inner->insert(r);
    outer->insert(inner);
    p.engine().stage()->insert(outer);

    struct Case {
        double x, y;
        std::vector<std::string> heard;
    };
    for (const auto& c : {Case{100, 100, {"rect", "inner"}}, Case{170, 150, {"rect", "inner"}},
                          Case{200, 100, {}}, Case{100, 210, {}}, Case{40, 100, {}}}) {
        log.clear();
        p.touch(TouchPhase::Began, c.x, c.y);
        p.touch(TouchPhase::Ended, c.x, c.y);
        EXPECT_EQ(log.size(), 2 * c.heard.size()) << c.x << ", " << c.y;
        if (!c.heard.empty()) EXPECT_EQ(log.front(), c.heard.front()) << c.x << ", " << c.y;
    }

    // The clip follows the group as it moves, and can be lifted.
    outer->setX(100);
    log.clear();
    p.touch(TouchPhase::Began, 210, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"rect", "inner"}));
    inner->setClip(std::nullopt);
    outer->setClip(std::nullopt);
    log.clear();
    p.touch(TouchPhase::Began, 310, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"rect", "inner"}));
}

// The touch's focus holder hears the rest of its touch wherever the finger goes, also out of the
// clip: a list row dragged under a bar still follows the finger.
TEST_F(TouchTest, FocusHolderHearsItsTouchOutsideTheClip) {
    auto group = Group::make();
    group->setClip(Bounds::of(0, 0, 100, 100));
    auto r = Rectangle::make(100, 100);
    r->setReferencePoint(ReferencePoint::TopLeft);
    r->setTouchListener([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) p.engine().touches().setFocus(e.target);
        log.push_back("rect");
        return true;
    });
    group->insert(r);
    p.engine().stage()->insert(group);
    p.touch(TouchPhase::Began, 50, 50);
    p.touch(TouchPhase::Moved, 50, 150);
    p.touch(TouchPhase::Ended, 50, 150);
    EXPECT_EQ(log.size(), 3u);
}

// The stage is clipped to the platform's visible screen: a touch beginning beyond it (a
// window's letterbox band) reaches nothing, not even an object that covers the whole stage.
TEST(StageClip, TouchesBeyondTheVisibleScreenReachNobody) {
    ContentMetrics wide;  // a screen 450 points wide: content x -65 to 385
    wide.screenX = -65;
    HeadlessPlatform p({.metrics = wide});
    ASSERT_TRUE(p.engine().stage()->clip().has_value());
    int heard = 0;
    auto all = Rectangle::make(2000, 2000);
    all->setTouchListener([&](const TouchEvent&) {
        ++heard;
        return false;  // on to the stage's own listener
    });
    p.engine().stage()->insert(all);
    p.engine().stage()->setTouchListener([&](const TouchEvent&) {
        ++heard;
        return true;
    });

    struct Case {
        double x, y;
        bool inside;
    };
    for (const auto& c :
         {Case{-65, 0, true}, Case{385, 480, true}, Case{160, 240, true}, Case{-66, 240, false},
          Case{386, 240, false}, Case{160, -1, false}, Case{160, 481, false}}) {
        heard = 0;
        EXPECT_EQ(p.touch(TouchPhase::Began, c.x, c.y), c.inside) << c.x << ", " << c.y;
        p.touch(TouchPhase::Ended, c.x, c.y);
        EXPECT_EQ(heard, c.inside ? 4 : 0) << c.x << ", " << c.y;
    }
}
