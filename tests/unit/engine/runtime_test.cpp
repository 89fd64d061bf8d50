/*
 * Checks the engine's basic services on a headless platform whose clock moves only when a test
 * advances it. Frames come every 33.3 ms, and timers and frame listeners run on them, so the
 * expected results follow from which frame a time falls on. Several tests change a list of
 * callbacks, or remove an object, from inside a running callback, to fix what takes effect at once
 * and what waits.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

TEST(Timers, FireOnTheFirstFrameAtOrAfterTheirTimeAndNotBefore) {
    HeadlessPlatform p;
    std::vector<double> fired;
    p.engine().after(100, [&] { fired.push_back(p.engine().now()); });
    // By 99 ms only the frames at 33.3 and 66.7 have run; the next one falls on 100.
    p.advance(99);
    EXPECT_TRUE(fired.empty());
    p.advance(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0], 100);  // the frame at 3 x 33.3 ms
    p.advance(500);
    EXPECT_EQ(fired.size(), 1u);  // one-shot
}

TEST(Timers, CancelledTimerNeverRunsAndOrderFollowsDueTime) {
    HeadlessPlatform p;
    std::string order;
    // Times 40, 50 and 60 all come due on the frame at 66.7 ms, so the order must come from the
    // due times and not from the order of these calls, which is b, c, a.
    const TimerId b = p.engine().after(50, [&] { order += "b"; });
    p.engine().after(60, [&] { order += "c"; });
    p.engine().after(40, [&] {
        order += "a";
        p.engine().cancelTimer(b);  // cancelled by a timer of the same frame
    });
    p.advance(100);
    EXPECT_EQ(order, "ac");
}

TEST(FrameListeners, AddAndRemoveDuringAFrame) {
    HeadlessPlatform p;
    auto& frames = p.engine().frames();
    int a = 0, b = 0, added = 0;
    // The first listener captures this by reference, because the id is known only after that
    // listener has been added.
    ListenerId idB = 0;
    frames.add([&](double) {
        ++a;
        frames.remove(idB);  // removed before it runs in this frame
        // The condition adds a single listener, so the count after the second frame is exactly 1.
        if (a == 1) frames.add([&](double) { ++added; });
    });
    idB = frames.add([&](double) { ++b; });
    p.frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(added, 0);  // added during the frame: starts with the next one
    p.frames(1);
    EXPECT_EQ(added, 1);
}

TEST(FrameListeners, ReceiveTheFrameTimeAtThirtyFramesPerSecond) {
    HeadlessPlatform p;
    std::vector<double> times;
    p.engine().frames().add([&](double t) { times.push_back(t); });
    p.advance(1000);
    ASSERT_EQ(times.size(), 30u);
    EXPECT_NEAR(times[0], 33.333, 1e-3);
    EXPECT_DOUBLE_EQ(times.back(), 1000);
}

TEST(Keys, NewestListenerFirstAndHandledStops) {
    HeadlessPlatform p;
    std::string seen;
    // The comma expression appends the name, then returns true for handled.
    p.engine().keys().add([&](const KeyEvent&) { return seen += "old", true; });
    const ListenerId newer = p.engine().keys().add([&](const KeyEvent& k) {
        seen += "new";
        // Leaves Down to the older listener and keeps Up to itself.
        return k.phase == KeyPhase::Up;
    });
    EXPECT_TRUE(p.key("back", KeyPhase::Down));
    EXPECT_EQ(seen, "newold");
    seen.clear();
    EXPECT_TRUE(p.key("back", KeyPhase::Up));
    EXPECT_EQ(seen, "new");
    p.engine().keys().remove(newer);
    EXPECT_TRUE(p.key("back", KeyPhase::Up));
}

TEST(Release, RemovedObjectIsDetachedAtOnceAndReleasedAfterTheEvent) {
    HeadlessPlatform p;
    auto group = Group::make();
    p.engine().stage()->insert(group);
    std::weak_ptr<Group> weak = group;
    std::weak_ptr<Rectangle> child;
    {
        // The inner block drops the test's own reference, leaving the group as the child's owner.
        auto r = Rectangle::make(1, 1);
        child = r;
        group->insert(r);
    }
    p.engine().deliver(p.now(), [&] {
        group->removeSelf();
        EXPECT_EQ(p.engine().stage()->numChildren(), 0u);
        EXPECT_TRUE(group->isRemoved());
        EXPECT_TRUE(child.lock()->isRemoved());  // a child of a removed group counts as removed
        // With the test's reference gone too, only the engine keeps the group alive until
        // deliver() returns.
        group.reset();
        EXPECT_FALSE(weak.expired());  // still held until the event ends
    });
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(child.expired());
}

}  // namespace
