/*
 * Starts timers, listeners and tweens through a scope and checks what survives when it is closed,
 * ended or destroyed. Closing silences the callbacks but lets movement and the steps marked
 * UntilEnd finish, while ending removes everything from the engine. Each callback records its own
 * name in a shared list, so the list shows which of them ran.
 */
#include "engine/scope.h"

#include <gtest/gtest.h>

#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

class ScopeTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    Engine& e = p.engine();
    std::shared_ptr<Rectangle> box = Rectangle::make(10, 10);
    std::vector<std::string> ran;

    void SetUp() override { e.stage()->insert(box); }
    // Starts one of each kind, with the step as the only one asked to outlast a close.
    void startAll(Scope& s) {
        s.after(100, [this] { ran.push_back("timer"); });
        s.after(
            100, [this] { ran.push_back("step"); }, Scope::Runs::UntilEnd);
        s.everyFrame([this](double) { ran.push_back("frame"); });
        s.onKey([this](const KeyEvent&) {
            ran.push_back("key");
            return true;
        });
        s.tween(box, {.time = 100, .x = 50.0, .onComplete = [this] { ran.push_back("tween"); }});
    }
};

TEST_F(ScopeTest, ClosedItRunsOnlyTheStepsItWasAskedFor) {
    Scope s(e);
    startAll(s);
    auto tap = s.guard([this](int) {
        ran.push_back("tap");
        return true;
    });
    s.close();
    EXPECT_FALSE(tap(1));  // a closed scope's handlers answer "not handled"
    EXPECT_FALSE(p.key("back", KeyPhase::Up));
    // An id of 0 means that no timer was started.
    EXPECT_EQ(s.after(10, [] {}), 0u);  // starts nothing more
    p.advance(200);
    // The tween carries the box to 50, but its onComplete stays silent, as do the timer, frame and
    // key callbacks.
    EXPECT_EQ(ran, std::vector<std::string>{"step"});
    EXPECT_DOUBLE_EQ(box->x(), 50);  // what moves goes on moving until the end
}

TEST_F(ScopeTest, EndStopsEverythingAndLeavesNothingRegistered) {
    {
        Scope s(e);
        startAll(s);
        // One frame passes: the tween is under way and the timers at 100 ms are not yet due.
        p.advance(40);
        s.end();
        // These counts cover the whole engine, and must be 0 as the fixture itself registers
        // nothing.
        EXPECT_EQ(e.timers().count(), 0u);
        EXPECT_EQ(e.frames().count(), 0u);
        EXPECT_EQ(e.keys().count(), 0u);
        EXPECT_EQ(e.tweens().count(), 0u);
        const double stoppedAt = box->x();
        p.advance(200);
        EXPECT_DOUBLE_EQ(box->x(), stoppedAt);
        // Clears what the first frame recorded, so the last check sees only the late handler.
        ran.clear();
    }
    // A guarded handler that outlives its scope does nothing.
    std::function<void()> late;
    {
        Scope s(e);
        late = s.guard([this] { ran.push_back("late"); });
    }
    late();
    EXPECT_TRUE(ran.empty());
}

TEST_F(ScopeTest, CancelTransitionsStopsOnlyTheFades) {
    Scope s(e);
    auto other = Rectangle::make(10, 10);
    e.stage()->insert(other);
    s.fade(box, {.time = 300, .alpha = 0.0});
    s.tween(other, {.time = 300, .x = 90.0});
    // A third of the way through both, so each still has something to stop.
    p.advance(100);
    s.CancelTransitions();
    const double alpha = box->alpha();
    p.advance(400);
    EXPECT_DOUBLE_EQ(box->alpha(), alpha);
    // Above 0 shows that the fade was halted midway and had not simply finished.
    EXPECT_GT(alpha, 0);
    EXPECT_DOUBLE_EQ(other->x(), 90);
}

}  // namespace
