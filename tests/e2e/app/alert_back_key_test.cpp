// The back key while an alert is open, through the window system as a keyboard reaches it: it
// closes that alert and nothing else, as a dialog takes the back key on the phone.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "app/app_driver.h"
#include "app/heard_back_keys.h"
#include "app/road_steps.h"

namespace zv::e2e {
namespace {

using engine::KeyPhase;

// One of Escape's key events, sent where the window system sends it: to the window that holds
// the keyboard at that moment. When an alert's window goes, the window manager hands the keyboard
// back to the app's window (the offscreen platform leaves that to us).
void escapeEvent(AppDriver& app, QEvent::Type type, bool repeat = false) {
    if (!QGuiApplication::focusWindow()) {
        app.platform().window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.platform().window(), 2000));
    }
    QWindow* target = QGuiApplication::focusWindow();
    qt_handleKeyEvent(target, type, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    // A finger holds a key a moment: the windows' activation settles in between.
    QTest::qWait(50);
}
void pressEscape(AppDriver& app) {
    escapeEvent(app, QEvent::KeyPress);
    escapeEvent(app, QEvent::KeyRelease);
}

std::vector<std::string> openMessages(const AppDriver& app) {
    std::vector<std::string> messages;
    for (const auto& alert : app.openAlerts()) messages.push_back(alert.message);
    return messages;
}

// Leaves the screens time for a slide they might have begun.
void letTheScreensSettle(AppDriver& app) {
    app.waitFor([] { return false; }, 600);
    app.waitUntilQuiet();
}

const std::vector<Step> kSearchWithoutResults{
    home("TIRVA"), tap("Buscar Establecimiento"), screen("buscarTirvaScene"), type("zzzz"),
    tap("Buscar"), sent("buscar?nombre=zzzz"),
};

bool walkAll(AppDriver& app, const std::vector<Step>& steps) {
    // The window holds the keyboard, as the app's window does once it is started.
    app.platform().window().activateWindow();
    if (!QTest::qWaitForWindowActive(&app.platform().window(), 2000)) return false;
    for (const auto& s : steps) {
        if (!walk(app, s)) {
            ADD_FAILURE() << describe(s) << " on " << app.currentScreen() << ", showing "
                          << shownList(app);
            return false;
        }
    }
    return true;
}

struct AlertOnAScreen {
    const char* name;
    std::vector<Step> steps;  // they end with the alert asked for
    std::string message;
    std::string screen;
    friend void PrintTo(const AlertOnAScreen& c, std::ostream* os) { *os << c.name; }
};

class AlertBackKey : public ::testing::TestWithParam<AlertOnAScreen> {};

TEST_P(AlertBackKey, OneEscapeClosesTheAlertAndTheScreenStays) {
    const auto& c = GetParam();
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(walkAll(app, c.steps));
    ASSERT_TRUE(app.waitFor([&] { return openMessages(app) == std::vector{c.message}; }));
    HeardBackKeys back(app.engine());

    pressEscape(app);
    letTheScreensSettle(app);
    EXPECT_EQ(openMessages(app), std::vector<std::string>{});
    EXPECT_EQ(back.phases, std::vector<KeyPhase>{});
    EXPECT_EQ(app.currentScreen(), c.screen);
    if (QLineEdit* field = app.shownField()) {
        EXPECT_EQ(field->text(), "zzzz");
    }

    // With the alert gone, Escape is the app's back key again.
    pressEscape(app);
    EXPECT_EQ(back.phases, (std::vector<KeyPhase>{KeyPhase::Down, KeyPhase::Up}));
    EXPECT_TRUE(app.waitFor([&] { return app.currentScreen() != c.screen; }));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AlertBackKey,
    ::testing::Values(AlertOnAScreen{"NameSearchWithoutResults", kSearchWithoutResults,
                                     "No se encontraron resultados", "buscarTirvaScene"},
                      // A health centre without beds: its third tab only says so.
                      AlertOnAScreen{
                          "RecordWithoutBeds",
                          {home("GEOTIRVA"), tap("CAPS"), screen("listViewGeoTirvaScene"),
                           firstRow(), screen("detailGeoTirvaScene"), tap("Imagenes")},
                          "No se encontraron imagenes",
                          "detailGeoTirvaScene"}),
    [](const auto& info) { return std::string(info.param.name); });

// The queue opens the next alert as soon as one closes, still inside Escape's press: neither
// that Escape's release nor, held, its repeats reach the next alert or the app.
TEST(AlertQueueBackKey, OneEscapeClosesOnlyTheFirstOfTwo) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "pressed");
        AppDriver app;
        ASSERT_EQ(app.failure(), "");
        ASSERT_TRUE(walkAll(app, kSearchWithoutResults));
        ASSERT_TRUE(app.waitFor([&] { return !app.openAlerts().empty(); }));
        app.platform().alerts().show({"Aviso", "Segunda", {"OK"}, {}});
        ASSERT_EQ(openMessages(app), std::vector<std::string>{"No se encontraron resultados"});
        HeardBackKeys back(app.engine());

        escapeEvent(app, QEvent::KeyPress);
        for (int i = 0; held && i < 2; ++i) escapeEvent(app, QEvent::KeyPress, true);
        escapeEvent(app, QEvent::KeyRelease);
        letTheScreensSettle(app);
        EXPECT_EQ(openMessages(app), std::vector<std::string>{"Segunda"});
        EXPECT_EQ(back.phases, std::vector<KeyPhase>{});
        EXPECT_EQ(app.currentScreen(), "buscarTirvaScene");

        pressEscape(app);
        letTheScreensSettle(app);
        EXPECT_EQ(openMessages(app), std::vector<std::string>{});
        EXPECT_EQ(back.phases, std::vector<KeyPhase>{});
        EXPECT_EQ(app.currentScreen(), "buscarTirvaScene");
        ASSERT_TRUE(app.shownField());
        EXPECT_EQ(app.shownField()->text(), "zzzz");
    }
}

// An alert that opens while the app holds the back key down takes the key's release; the
// Escape that then closes the alert is not the back key either.
TEST(AlertQueueBackKey, AnAlertOpenedWhileEscapeIsHeldLeavesTheAppsKeyDown) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(
        walkAll(app, {home("TIRVA"), tap("Buscar Establecimiento"), screen("buscarTirvaScene")}));
    HeardBackKeys back(app.engine());

    escapeEvent(app, QEvent::KeyPress);
    app.platform().alerts().show({"Aviso", "Mientras", {"OK"}, {}});
    QTest::qWait(50);
    escapeEvent(app, QEvent::KeyRelease);
    pressEscape(app);
    letTheScreensSettle(app);
    EXPECT_EQ(openMessages(app), std::vector<std::string>{});
    EXPECT_EQ(back.phases, std::vector<KeyPhase>{KeyPhase::Down});
    EXPECT_EQ(app.currentScreen(), "buscarTirvaScene");
}

}  // namespace
}  // namespace zv::e2e
