#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
    // Logs each event the object hears as "name:phase"; answers `handles` but for the phases
    // in `passes`.
    void listen(DisplayObject& object, const std::string& name, bool handles,
                std::vector<TouchPhase> passes = {}) {
        object.setTouchListener([this, name, handles, passes](const TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return handles && std::find(passes.begin(), passes.end(), e.phase) == passes.end();
        });
    }
    std::shared_ptr<Rectangle> box(const std::string& name, double x, double y, bool handles) {
        auto r = Rectangle::make(100, 100);
        r->setPosition(x, y);
        listen(*r, name, handles);
        p.engine().stage()->insert(r);
        return r;
    }
    static std::shared_ptr<Rectangle> rectangle(double left, double top, double w, double h) {
        auto r = Rectangle::make(w, h);
        r->setReferencePoint(ReferencePoint::TopLeft);
        r->setPosition(left, top);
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
    // A button inside a scroller, as a button sits on a scrolled view.
    auto scroller = Group::make();
    auto backing = Rectangle::make(100, 100);
    backing->setPosition(100, 100);
    scroller->insert(backing);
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
    scroller->insert(button);
    p.engine().stage()->insert(scroller);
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

// The rest of a touch reaches only those that heard its beginning and their ancestors: a view
// hears a drag its button gives up, a bar's strip and backing hear a drag begun on a tab, and
// nothing beside, beneath or inside where the touch began ever hears it.
TEST_F(TouchTest, ATouchBelongsToWhereItBegan) {
    auto under = rectangle(0, 0, 320, 400);
    listen(*under, "under", true);
    p.engine().stage()->insert(under);
    // A view: its backing, a button that gives moves up, and a sibling of the button.
    auto view = Group::make();
    listen(*view, "view", true);
    view->insert(rectangle(0, 0, 320, 200));
    auto button = rectangle(70, 70, 60, 60);
    listen(*button, "button", true, {TouchPhase::Moved});
    view->insert(button);
    auto sibling = rectangle(170, 70, 60, 60);
    listen(*sibling, "sibling", true);
    view->insert(sibling);
    p.engine().stage()->insert(view);
    // A bar: a backing that takes every touch, and on it a strip and a tab that claim none.
    auto bar = Group::make();
    auto backing = rectangle(0, 300, 320, 60);
    listen(*backing, "backing", true);
    bar->insert(backing);
    auto strip = Group::make();
    listen(*strip, "strip", false);
    auto tab = rectangle(70, 300, 60, 60);
    listen(*tab, "tab", false);
    strip->insert(tab);
    bar->insert(strip);
    p.engine().stage()->insert(bar);

    struct Case {
        const char* name;
        std::vector<Point> path;  // where it begins, the moves, where it ends
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"on the button, then over its sibling",
         {{100, 100}, {110, 100}, {200, 100}, {200, 100}},
         {"button:began", "button:moved", "view:moved", "view:moved", "view:ended"}},
        {"on the view, then over its button",
         {{20, 20}, {100, 100}, {100, 100}},
         {"view:began", "view:moved", "view:ended"}},
        {"on the bar's backing, then over the view",
         {{250, 330}, {250, 150}, {100, 100}, {100, 100}},
         {"backing:began"}},
        {"on the tab, along the bar, then over the view",
         {{100, 330}, {110, 330}, {250, 330}, {250, 150}, {100, 100}},
         {"tab:began", "strip:began", "backing:began", "tab:moved", "strip:moved", "backing:moved",
          "backing:moved"}},
        {"beneath everything, then over the view",
         {{160, 380}, {20, 20}, {20, 20}},
         {"under:began", "under:moved", "under:ended"}},
        {"on nothing, then over everything", {{160, 450}, {100, 100}, {100, 330}, {100, 330}}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        const auto& path = c.path;
        p.touch(TouchPhase::Began, path.front().x, path.front().y);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            p.touch(TouchPhase::Moved, path[i].x, path[i].y);
        }
        p.touch(TouchPhase::Ended, path.back().x, path.back().y);
        EXPECT_EQ(log, c.heard) << c.name;
    }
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
    // The clip's last pixel takes the touch, the first beyond it none.
    for (const auto& c :
         {Case{100, 100, {"rect", "inner"}}, Case{169.9, 150, {"rect", "inner"}},
          Case{170, 150, {}}, Case{200, 100, {}}, Case{100, 210, {}}, Case{40, 100, {}}}) {
        log.clear();
        p.touch(TouchPhase::Began, c.x, c.y);
        p.touch(TouchPhase::Ended, c.x, c.y);
        EXPECT_EQ(log.size(), 2 * c.heard.size()) << c.x << ", " << c.y;
        if (!c.heard.empty()) {
            EXPECT_EQ(log.front(), c.heard.front()) << c.x << ", " << c.y;
        }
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
// window's letterbox band) reaches nothing, not even an object that covers the whole stage. The
// edge lies where the painting puts it, on whole window pixels: a pixel takes a touch exactly
// when it shows the screen, its edges rounded to the nearest pixel boundary.
TEST(StageClip, TouchesBeyondTheVisibleScreenReachNobody) {
    ContentMetrics wide;  // a screen 450 points wide: content x -65 to 385
    wide.screenX = -65;
    struct Window {
        const char* name;
        std::optional<PixelGrid> pixels;  // none: the screen's own shape, a pixel to the point
    };
    struct Case {
        double x, y;  // a window pixel
        bool inside;
    };
    const struct {
        Window window;
        std::vector<Case> cases;
    } windows[] = {
        // Window x 0 to 450, y 0 to 480.
        {{"own shape", std::nullopt},
         {{0, 0, true},
          {449, 479, true},
          {225, 240, true},
          {450, 240, false},
          {225, 480, false},
          {-1, 240, false},
          {225, -1, false}}},
        // Twice the size, shown from x 130.3 to 1030.3 and y 20.4 to 980.4: pixels 130 to 1029
        // and 20 to 979 show the screen.
        {{"edges a third of a pixel in", PixelGrid{2, {260.3, 20.4}}},
         {{130, 500, true},
          {129, 500, false},
          {1029, 500, true},
          {1030, 500, false},
          {600, 20, true},
          {600, 19, false},
          {600, 979, true},
          {600, 980, false}}},
        // From x 130.7 to 1030.7 and y 20.6 to 980.6: pixels 131 to 1030 and 21 to 980.
        {{"edges two thirds of a pixel in", PixelGrid{2, {260.7, 20.6}}},
         {{131, 500, true},
          {130, 500, false},
          {1030, 500, true},
          {1031, 500, false},
          {600, 21, true},
          {600, 20, false},
          {600, 980, true},
          {600, 981, false}}},
    };
    for (const auto& w : windows) {
        HeadlessPlatform p({.metrics = wide, .pixels = w.window.pixels});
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
        const PixelGrid grid = p.pixels();
        for (const auto& c : w.cases) {
            // Where a mouse clicks the pixel, and far inside it, as a finger may touch it.
            for (const double into : {0.0, 0.9}) {
                const double x = (c.x + into - grid.origin.x) / grid.scale;
                const double y = (c.y + into - grid.origin.y) / grid.scale;
                heard = 0;
                EXPECT_EQ(p.touch(TouchPhase::Began, x, y), c.inside)
                    << w.window.name << ": " << c.x << ", " << c.y << " + " << into;
                p.touch(TouchPhase::Ended, x, y);
                EXPECT_EQ(heard, c.inside ? 4 : 0)
                    << w.window.name << ": " << c.x << ", " << c.y << " + " << into;
            }
        }
    }
}
