// A finger and the back key on the native text fields, through the window system as a person's
// touch screen and keyboard reach them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTouchEvent>
#include <functional>

#include "app/app_driver.h"
#include "app/heard_back_keys.h"
#include "engine/shapes.h"
#include "shell/message/message_screen.h"

namespace zv::e2e {
namespace {

using engine::KeyPhase;
using engine::TouchPhase;

QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// Every touch phase the app hears, seen in front of everything and passed on to what lies
// beneath.
class HeardTouches {
  public:
    explicit HeardTouches(engine::Engine& engine) {
        probe_->setPosition(160, 240);
        probe_->setTouchListener([this](const engine::TouchEvent& e) {
            phases.push_back(e.phase);
            return false;
        });
        engine.stage()->insert(probe_);
    }
    ~HeardTouches() { probe_->removeSelf(); }
    std::vector<TouchPhase> phases;

  private:
    std::shared_ptr<engine::Rectangle> probe_ = engine::Rectangle::make(4000, 4000);
};

// One finger's touch in window pixels: down at the first point, on through the others, and up
// at the last.
void fingerStroke(QWidget& window, const std::vector<QPoint>& points) {
    QTest::touchEvent(&window, touchScreen()).press(0, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        QTest::qWait(30);
        QTest::touchEvent(&window, touchScreen()).move(0, points[i]);
    }
    QTest::qWait(30);
    QTest::touchEvent(&window, touchScreen()).release(0, points.back());
    QCoreApplication::processEvents();
}

QPoint middleOf(const QWidget& field) {
    return field.mapTo(field.window(), field.rect().center());
}

// Keys as the window system delivers them: to whatever holds the keyboard.
void typeKeys(QWidget& window, const std::string& text) {
    for (const char c : text) QTest::keyClick(window.windowHandle(), c);
    QCoreApplication::processEvents();
}
void pressEscape(QWidget& window) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// A finger's tap on a field: it takes the keyboard as a click gives it, the app hears none of
// the touch, and the keys typed then go into the field.
void expectATapToFocus(AppDriver& app, QWidget& field, const std::function<QString()>& text) {
    auto& window = app.platform().window();
    HeardTouches heard(app.engine());
    fingerStroke(window, {middleOf(field)});
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(heard.phases, std::vector<TouchPhase>{});
    typeKeys(window, "abc");
    EXPECT_EQ(text(), "abc");
}

bool openNameSearch(AppDriver& app) {
    return app.failure().empty() && app.openFromHome("TIRVA") && app.waitForScreen("tirvaScene") &&
           app.waitUntilQuiet() && app.tapText("Buscar Establecimiento") &&
           app.waitForScreen("buscarTirvaScene") && app.waitUntilQuiet() && app.shownField();
}

TEST(TextFields, AFingerOnTheNameFieldFocusesItAndTheAppHearsNothing) {
    AppDriver app;
    ASSERT_TRUE(openNameSearch(app)) << app.failure();
    auto& window = app.platform().window();
    QLineEdit* field = app.shownField();
    ASSERT_FALSE(field->hasFocus());
    expectATapToFocus(app, *field, [&] { return field->text(); });

    // A touch begun beside the field that moves over it stays the app's, and the field's
    // keyboard goes when the background hears it.
    const QPoint beside = middleOf(*field) + QPoint(0, 3 * field->height());
    HeardTouches heard(app.engine());
    fingerStroke(window, {beside, middleOf(*field)});
    EXPECT_EQ(heard.phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_FALSE(field->hasFocus());
}

TEST(TextFields, OneEscapeWhileTypingGoesBackOnce) {
    AppDriver app;
    ASSERT_TRUE(openNameSearch(app)) << app.failure();
    auto& window = app.platform().window();
    QLineEdit* field = app.shownField();
    // A click as the window system delivers it: to the field under the pointer.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middleOf(*field));
    ASSERT_TRUE(field->hasFocus());
    typeKeys(window, "abc");
    ASSERT_EQ(field->text(), "abc");
    HeardBackKeys back(app.engine());

    pressEscape(window);
    EXPECT_EQ(back.phases, (std::vector<KeyPhase>{KeyPhase::Down, KeyPhase::Up}));
    EXPECT_TRUE(app.waitForScreen("tirvaScene", 3000)) << app.currentScreen();
    EXPECT_EQ(app.state().sceneTableTirva, std::vector<std::string>{"tirvaScene"});
    EXPECT_TRUE(window.hasFocus());
}

TEST(TextFields, TheMessageBoxTakesAFingerAndPassesEscapeOnAsOneBackKey) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    app.platform().tick();
    app.engine().scenes().gotoScene(shell::MessageScreen::kName, engine::SceneEffect::None);
    app.platform().tick();
    auto& window = app.platform().window();
    QPlainTextEdit* box = nullptr;
    ASSERT_TRUE(app.waitFor([&] {
        const auto boxes = window.findChildren<QPlainTextEdit*>();
        box = boxes.empty() ? nullptr : boxes.front();
        return box && box->isVisible();
    }));
    expectATapToFocus(app, *box, [&] { return box->toPlainText(); });
    HeardBackKeys back(app.engine());

    // No screen here listens for the back key: it reaches the app once, and the box keeps the
    // keyboard and its text.
    pressEscape(window);
    EXPECT_EQ(back.phases, (std::vector<KeyPhase>{KeyPhase::Down, KeyPhase::Up}));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->toPlainText(), "abc");
}

}  // namespace
}  // namespace zv::e2e
