// A position that does not come: the platform's alert shows first, alone, and the menu's own
// "Atención" only once that one is closed, as a person reads them.
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_driver.h"
#include "app/road_steps.h"
#include "screens/menus/menu_screen.h"

namespace zv::e2e {
namespace {

TEST(LocationAlerts, ThePlatformsMessageFirstThenTheMenusOwn) {
    AppDriverOptions options;
    // This machine's own location service, bounded short: it fails or stays silent.
    options.fixedPosition.reset();
    options.locationTimeoutMs = 300;
    AppDriver app(options);
    ASSERT_EQ(app.failure(), "");
    for (const auto& s : {home("TIRVA"), tap(screens::MenuScreen::kNearestLabel)}) {
        ASSERT_TRUE(walk(app, s)) << describe(s);
    }
    const auto sentNearest = [&] {
        for (const auto& line : app.requestLines()) {
            if (line.find("buscarCercanos") != std::string::npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(app.waitFor([&] { return !app.openAlerts().empty() || sentNearest(); }, 10000));
    if (sentNearest()) GTEST_SKIP() << "this machine knows its position";

    auto alerts = app.openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "GPS Location Error");
    // The menu's alert waits as long as the platform's is open.
    QTest::qWait(300);
    alerts = app.openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "GPS Location Error");

    app.closeAlerts();
    ASSERT_TRUE(app.waitFor([&] { return !app.openAlerts().empty(); }));
    alerts = app.openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Atención");
    EXPECT_EQ(alerts[0].message, "No se encontro su localización");

    app.closeAlerts();
    EXPECT_TRUE(app.waitFor([&] { return app.openAlerts().empty(); }));
    EXPECT_TRUE(app.waitUntilQuiet());
    EXPECT_EQ(app.currentScreen(), "tirvaScene");
}

}  // namespace
}  // namespace zv::e2e
