#include "engine/testing/headless_platform.h"

#include <gtest/gtest.h>

using namespace zv::engine;
using zv::engine::testing::HeadlessPlatform;

namespace {

// A listener removed while a report is being handed out (its screen was left in the handler of
// another) hears nothing more, as on the device.
TEST(HeadlessLocation, ListenerRemovedDuringAReportHearsNothing) {
    HeadlessPlatform p;
    Location& location = p.location();
    int second = 0;
    LocationListenerId secondId = 0;
    location.addListener([&](const LocationEvent&) { location.removeListener(secondId); });
    secondId = location.addListener([&](const LocationEvent&) { ++second; });
    p.deliverPosition(1, 2);
    p.deliverLocationError("1", "off");
    EXPECT_EQ(second, 0);
    EXPECT_EQ(p.locationListenerCount(), 1u);
}

}  // namespace
