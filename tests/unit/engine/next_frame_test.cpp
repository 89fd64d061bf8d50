// Which frames the engine asks for: only while something moves, so that a still screen costs
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/testing/headless_platform.h"

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

// One stretch of time, the frames it must have stepped, then what happens at its end.
struct Span {
    // Counted from the end of the previous span, not from the start of the case.
    double ms;
    long stepped;
    std::function<void(HeadlessPlatform&)> then = {};
};

// The spans run back to back on one platform, after start has set up the need for frames. An empty
// firstWake means the engine must ask for no frame at all.
struct WakeCase {
    const char* name;
    std::function<void(HeadlessPlatform&)> start;
    std::optional<double> firstWake;  // the engine's answer right after start
    std::vector<Span> spans;
};

// Puts a rectangle on the stage and tweens it. No handle is returned, so the cases see the tween
// only through the frames it causes.
void tweenObject(HeadlessPlatform& p, TweenSpec params) {
    auto r = Rectangle::make(10, 10);
    p.engine().stage()->insert(r);
    p.engine().tween(r, std::move(params));
}

const WakeCase kWakeCases[] = {
    {"IdleNeedsNothing", [](HeadlessPlatform&) {}, std::nullopt, {{5000, 0}}},
    {"TweenEveryFrameUntilItEnds",
     [](HeadlessPlatform& p) { tweenObject(p, {.time = 500, .x = 100.0}); },
     Engine::kFrameMs,
     {{500, 15}, {5000, 0}}},
    {"DelayedTweenWakesWhenItBegins",
     [](HeadlessPlatform& p) { tweenObject(p, {.time = 100, .delay = 1000, .x = 100.0}); },
     1000,
     // Frames at 1000, 1033, 1067 and 1100, where it ends.
     {{990, 0}, {110, 4}, {5000, 0}}},
    {"TimerAtItsDueTimeNotBefore",
     [](HeadlessPlatform& p) { p.engine().after(500, [] {}); },
     500,
     {{499, 0}, {1, 1}, {5000, 0}}},
    {"TimerStartedByATimerWakesAgain",
     [](HeadlessPlatform& p) {
         auto& e = p.engine();
         // The inner timer counts from the moment the outer one fires: 200 + 300 = 500. The 299 ms
         // span therefore ends at 499 without a frame, and the next millisecond steps one.
         e.after(200, [&e] { e.after(300, [] {}); });
     },
     200,
     {{200, 1}, {299, 0}, {1, 1}, {5000, 0}}},
    {"FrameListenerWhileRegistered",
     [](HeadlessPlatform& p) {
         auto& frames = p.engine().frames();
         // The listener needs its own id to remove itself, but add returns the id only once the
         // listener exists. Both share this slot, which is filled before the first frame is
         // stepped.
         auto id = std::make_shared<ListenerId>();
         auto calls = std::make_shared<int>(0);
         *id = frames.add([&frames, id, calls](double) {
             // Removal happens inside the tenth call, so the 1000 ms span steps 10 frames instead
             // of the 30 that a lasting need gets.
             if (++*calls == 10) frames.remove(*id);
         });
     },
     Engine::kFrameMs,
     {{1000, 10}, {5000, 0}}},
    {"HeldTouchUntilTheFingerLifts",
     [](HeadlessPlatform& p) { p.touch(TouchPhase::Began, 10, 10); },
     Engine::kFrameMs,
     {{1000, 30, [](HeadlessPlatform& p) { p.touch(TouchPhase::Moved, 20, 20); }},
      {1000, 30, [](HeadlessPlatform& p) { p.touch(TouchPhase::Ended, 20, 20); }},
      {5000, 0}}},
    {"CancelledTouchHoldsNothing",
     [](HeadlessPlatform& p) {
         // A touch that has begun keeps frames coming, as in the case before; the cancel ends that
         // need before the engine is first asked.
         p.touch(TouchPhase::Began, 10, 10);
         p.touch(TouchPhase::Cancelled, 10, 10);
     },
     std::nullopt,
     {{5000, 0}}},
};

class WakeCases : public ::testing::TestWithParam<WakeCase> {};

TEST_P(WakeCases, StepsOnlyTheFramesSomethingNeeds) {
    const WakeCase& c = GetParam();
    HeadlessPlatform p;
    c.start(p);
    const auto first = p.engine().nextFrameTime();
    // Fatal on a mismatch, so that both values are known to exist when they are compared below.
    ASSERT_EQ(first.has_value(), c.firstWake.has_value());
    if (first) {
        EXPECT_NEAR(*first, *c.firstWake, 1e-9);
    }
    double at = 0;
    for (const Span& span : c.spans) {
        // The platform's count runs on across spans, so each span is judged by the difference.
        const long before = p.framesStepped();
        p.advance(span.ms);
        at += span.ms;
        EXPECT_EQ(p.framesStepped() - before, span.stepped) << "in the span ending at " << at;
        // Runs after the count, so whatever it changes shows in the next span: the finger lifted
        // at 2000 ms leaves the 30 frames before it untouched and the following 5000 ms empty.
        if (span.then) span.then(p);
    }
    EXPECT_FALSE(p.engine().nextFrameTime().has_value()) << "still at the end";
}

INSTANTIATE_TEST_SUITE_P(Engine, WakeCases, ::testing::ValuesIn(kWakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WakePolicy, PaceFollowsTheFramesNotTheEventsBetweenThem) {
    // Touch moves between frames must not push the next frame away, or a drag would starve.
    HeadlessPlatform p;
    // An empty listener keeps frames wanted throughout, so only their timing is under test.
    p.engine().frames().add([](double) {});
    p.frames(1);
    const double frame = p.now();
    // Goes straight to the engine to give each event its own time while the platform's clock stays
    // at the last frame.
    p.engine().touch(TouchPhase::Began, {10, 10}, frame + 10);
    p.engine().touch(TouchPhase::Moved, {10, 20}, frame + 20);
    EXPECT_DOUBLE_EQ(*p.engine().nextFrameTime(), frame + Engine::kFrameMs);
    // After a still spell the next frame is due at once, not a frame after the event.
    p.engine().touch(TouchPhase::Moved, {10, 30}, frame + 500);
    EXPECT_DOUBLE_EQ(*p.engine().nextFrameTime(), frame + 500);
}

TEST(WakePolicy, TheEarliestNeedWins) {
    HeadlessPlatform p;
    auto& e = p.engine();
    e.after(300, [] {});
    const TimerId early = e.after(100, [] {});
    EXPECT_DOUBLE_EQ(*e.nextFrameTime(), 100);
    e.cancelTimer(early);
    EXPECT_DOUBLE_EQ(*e.nextFrameTime(), 300);
    auto r = Rectangle::make(10, 10);
    e.stage()->insert(r);
    const TweenId tween = e.tween(r, {.time = 100, .delay = 200, .x = 5.0});
    // The tween first needs a frame when its delay ends, at 200, which comes before the remaining
    // timer at 300.
    EXPECT_DOUBLE_EQ(*e.nextFrameTime(), 200);
    e.cancelTween(tween);
    EXPECT_DOUBLE_EQ(*e.nextFrameTime(), 300);
}

}  // namespace
