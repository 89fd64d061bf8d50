/*
 * Steps ScrollPhysics by hand, without an engine: the tests pass in times in milliseconds and list
 * positions, then check the speed kept from a drag and the glide chosen when a list stops. The
 * calls go in the order press, track while the finger moves, release, then coast for the frames
 * after it.
 */
#include "kit/scroll/scroll_physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zv::kit {
namespace {

using EndGlide = ScrollPhysics::EndGlide;

TEST(ScrollPhysics, FramesWithNoTimePassedAreSkipped) {
    ScrollPhysics physics;
    const ScrollBand band{.top = 20, .bottom = 48, .screenHeight = 480, .height = 2000};
    physics.press(300);
    physics.track(100, 0);
    physics.track(133, -30);
    physics.track(133, -60);  // no time since the last frame: no division by zero
    EXPECT_NEAR(physics.velocity(), -30.0 / 33, 1e-12);
    physics.release(133);
    // No time has passed since the release, so no friction is applied either: the speed stays at
    // -30 / 33 until a frame with time in it.
    const auto skipped = physics.coast(133, -60, band);
    EXPECT_FALSE(skipped.ran);
    EXPECT_NEAR(physics.velocity(), -30.0 / 33, 1e-12);
    const auto next = physics.coast(166, -60, band);
    ASSERT_TRUE(next.ran);
    EXPECT_TRUE(std::isfinite(next.y));
    // The step is 0.9 * (-30 / 33) * 33 = -27, which puts y at about -87; floor keeps it on a
    // whole point.
    EXPECT_EQ(next.y, std::floor(-60 + 0.9 * (-30.0 / 33) * 33));
}

TEST(ScrollPhysics, AStopBeyondAnEndChoosesItsGlide) {
    struct Case {
        double y, height, screenY;
        EndGlide glide;
        double target;
    };
    // top 20, bottom 48, visible height 480 (520 with screenY -20).
    const Case cases[] = {
        {30, 2000, 0, EndGlide::UpperEnd, 20},        // above the top
        {-1600, 2000, 0, EndGlide::LowerEnd, -1568},  // tall content below its rest
        {0, 200, 0, EndGlide::BackToTop, 20},         // short content pulled up
        {-500, 2000, 0, EndGlide::None, 0},           // within the ends
        {-84, 528, -20, EndGlide::None, 0},           // between the drag and rest limits
        {-100, 528, -20, EndGlide::LowerEnd, -96},
    };
    for (const Case& c : cases) {
        ScrollPhysics physics;
        const ScrollBand band{.top = 20,
                              .bottom = 48,
                              .screenHeight = 480 - 2 * c.screenY,
                              .screenY = c.screenY,
                              .height = c.height};
        // With no track call in between, the speed is zero, so the first coast stops at once and
        // picks the glide from y and the band. For 2000 points of content the lower rest is 480 -
        // 2000 - 48 = -1568.
        physics.press(0);
        physics.release(0);
        const auto f = physics.coast(33, c.y, band);
        EXPECT_EQ(f.glide, c.glide) << c.y;
        if (c.glide != EndGlide::None) {
            EXPECT_EQ(f.glideTarget, c.target) << c.y;
            EXPECT_EQ(physics.state(), ScrollPhysics::State::Idle);
        }
    }
}

}  // namespace
}  // namespace zv::kit
