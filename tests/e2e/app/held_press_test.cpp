// A press the system cancels never acts: an alert that takes the window from under a held mouse
// leaves the row it rests on unopened, and sends nothing.
#include <gtest/gtest.h>

#include <QTest>

#include "app/app_driver.h"

namespace zv::e2e {
namespace {

TEST(HeldPress, AnAlertOpenedWhileTheMouseRestsOnARowOpensNothing) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(app.waitUntilQuiet());
    const auto requests = app.requestLines().size();
    const auto row = app.middleOfText("TIRVA");
    ASSERT_TRUE(row);

    app.press(*row);
    QTest::qWait(200);  // long enough for the row's highlight
    app.platform().alerts().show({"Aviso", "Error de Conexión", {"Aceptar"}, {}});
    ASSERT_TRUE(app.waitFor([&] { return !app.openAlerts().empty(); }));
    app.closeAlerts();
    app.release(*row);

    QTest::qWait(500);
    EXPECT_EQ(app.currentScreen(), "homeScene");
    EXPECT_EQ(app.requestLines().size(), requests);
    // The row has forgotten the press: the next tap opens it as any tap does.
    ASSERT_TRUE(app.tapText("TIRVA"));
    EXPECT_TRUE(app.waitForScreen("tirvaScene"));
}

}  // namespace
}  // namespace zv::e2e
