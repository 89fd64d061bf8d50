/*
 * Exercises a location lookup on a headless platform whose reports and clock are driven by the
 * test. The fixture's callback records each answer, so a test starts a lookup, feeds in a position
 * or an error or advances the time, then checks answers, alerts and registered listeners together.
 * An empty optional in the results is an answer without a position; an empty results vector means
 * the callback has not run.
 */
#include "kit/ui/location_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/testing/headless_platform.h"

using namespace zv;
using engine::testing::HeadlessPlatform;

namespace {

// Longer than any platform waits for a position.
constexpr double kWaitMs = 120000;

class LocationLookupTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    std::vector<std::optional<kit::GeoPosition>> results;
    // Alert count at the moment the callback last ran. The final count alone could not show
    // whether the alert came before the answer.
    std::size_t alertsAtCall = 0;

    // Keep the returned handle in a local: dropping it ends the lookup. The callback writes to the
    // fixture through this, so the fixture must outlive the lookup.
    kit::LocationLookup lookup() {
        return kit::GetUserGeoLocation(p.engine(), [this](std::optional<kit::GeoPosition> pos) {
            alertsAtCall = p.alertsShown.size();
            results.push_back(pos);
        });
    }
};

TEST_F(LocationLookupTest, FirstReportDecidesOnce) {
    auto l = lookup();
    EXPECT_TRUE(l.waiting());
    EXPECT_EQ(p.locationListenerCount(), 1u);
    EXPECT_TRUE(results.empty());
    p.deliverPosition(-24.78, -65.41);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->latitude, -24.78);
    EXPECT_EQ(results[0]->longitude, -65.41);
    EXPECT_EQ(p.locationListenerCount(), 0u);
    EXPECT_FALSE(l.waiting());

    // The listener is already gone, so neither a second position, nor a late error, nor a long
    // wait may add an answer or an alert.
    p.deliverPosition(1, 2);
    p.deliverLocationError("1", "late");
    p.advance(kWaitMs);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(p.alertsShown.empty());
}

TEST_F(LocationLookupTest, ErrorReportShowsTheAlertThenGivesNothing) {
    auto l = lookup();
    p.deliverLocationError("2", "Location services are off");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    ASSERT_EQ(p.alertsShown.size(), 1u);
    // A 1 here means the alert was already up when the caller got its answer; the reverse order
    // would have recorded 0.
    EXPECT_EQ(alertsAtCall, 1u);
    const auto& a = p.alertsShown[0];
    EXPECT_EQ(a.title, "GPS Location Error");
    EXPECT_EQ(a.message, "Location services are off");
    EXPECT_EQ(a.buttons, (std::vector<std::string>{"OK"}));
    EXPECT_FALSE(a.onButton);
    EXPECT_EQ(p.locationListenerCount(), 0u);
}

// The platform bounds the wait: the lookup adds no bound (nor text) of its own, and the
// platform's time-out reaches the caller as any error report does.
TEST_F(LocationLookupTest, WaitsForThePlatformsTimeOut) {
    auto l = lookup();
    p.advance(kWaitMs);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(p.alertsShown.empty());
    EXPECT_TRUE(l.waiting());
    p.deliverLocationError("timeout", "No se pudo obtener la ubicación a tiempo.");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    ASSERT_EQ(p.alertsShown.size(), 1u);
    EXPECT_EQ(p.alertsShown[0].message, "No se pudo obtener la ubicación a tiempo.");
    EXPECT_EQ(p.locationListenerCount(), 0u);
}

TEST_F(LocationLookupTest, CancelledOrDroppedLookupCallsNothing) {
    auto cancelled = lookup();
    // One lookup ends by an explicit cancel while its handle lives on, the other by its handle
    // leaving the inner scope. The listener count must reach 0 with the cancelled handle still in
    // scope.
    cancelled.cancel();
    { auto dropped = lookup(); }
    EXPECT_EQ(p.locationListenerCount(), 0u);
    p.deliverPosition(1, 2);
    p.deliverLocationError("1", "x");
    p.advance(kWaitMs);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(p.alertsShown.empty());
}

TEST_F(LocationLookupTest, CallerMayDropTheHandleFromItsFunction) {
    // Declared before the lookup starts because the callback captures it by reference and
    // overwrites it, which drops the lookup's handle while its own callback is still running.
    kit::LocationLookup held;
    int calls = 0;
    held = kit::GetUserGeoLocation(p.engine(), [&](std::optional<kit::GeoPosition>) {
        ++calls;
        held = kit::LocationLookup();
    });
    p.deliverPosition(1, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(held.waiting());
}

}  // namespace
