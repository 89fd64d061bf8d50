/*
 * Drives a real QtPlatform window through its services: alerts, text inputs, location, spinner,
 * keys, web popup and the frame loop's wake-ups. The fixture builds a fresh platform for each
 * test, and a test that needs other options calls make() again to replace it. Input is simulated
 * with QTest, and waitUntil() runs the event loop so that work put off until later can arrive.
 * Several tests compare framesStepped() with an earlier reading, which means something only if the
 * loop was settled first or the reading follows the last manual tick.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "engine/shapes.h"
#include "engine/text_input.h"
#include "qt_wait.h"

namespace zv::engine::qt {
namespace {

using testing::waitUntil;

// A shown 640 x 960 window: content scale 2, no bands.
class QtServices : public ::testing::Test {
  protected:
    void SetUp() override { make({}); }
    void make(QtPlatformOptions options) {
        // The old platform and its window go before the new one is built, so the two never compete
        // for focus.
        platform_.reset();
        options.windowSize = QSize(640, 960);
        // Static, so the font engine is made once and shared by every platform the tests build.
        static auto fonts = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
        platform_ = std::make_unique<QtPlatform>(options, fonts);
        platform_->start();
        ASSERT_TRUE(waitUntil([&] { return platform_->window().width() == 640; }));
        // Focus changes are reported only in the active window.
        platform_->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&platform_->window(), 2000));
    }
    // Runs the event loop until the loop has nothing armed.
    bool settle() {
        // An empty nextWake() means that neither a frame nor a timer is due. The result is false
        // if the loop is still busy after 3 seconds.
        return waitUntil([&] { return !platform_->nextWake().has_value(); }, 3000);
    }
    std::unique_ptr<QtPlatform> platform_;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the watched widget still paints.
        return false;
    }
};

TEST_F(QtServices, AlertDoesNotStopTheLoopAndReportsItsButton) {
    std::vector<int> pressed;
    platform_->alerts().show(
        {"Aviso", "Error de Conexión", {"OK"}, [&](int b) { pressed.push_back(b); }});
    // Something moves: the loop keeps stepping frames under the open alert.
    platform_->engine().frames().add([](double) {});
    platform_->tick();
    // Read after the manual tick, so the three further frames must come from the event loop.
    const long before = platform_->framesStepped();
    EXPECT_TRUE(waitUntil([&] { return platform_->framesStepped() >= before + 3; }, 2000));
    auto boxes = platform_->window().findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[0]->text().contains("Error de Conexi"));
    ASSERT_EQ(boxes[0]->buttons().size(), 1);
    EXPECT_EQ(boxes[0]->buttons()[0]->text(), "OK");
    boxes[0]->buttons()[0]->click();
    // The handler gets the button's index in the list, 0 for "OK", and has run by the time click()
    // returns.
    EXPECT_EQ(pressed, std::vector<int>{0});
    // The box itself may be deleted later than the click, hence the wait.
    EXPECT_TRUE(
        waitUntil([&] { return platform_->window().findChildren<QMessageBox*>().isEmpty(); }));
}

// A closed alert's handler may end the platform, and the alerts service with it: the alert that
// waited behind it opens nowhere.
TEST(QtAlertsLifetime, AHandlerThatEndsTheServiceOpensNoMoreAlerts) {
    QWidget window;
    window.show();
    // This callable runs the function it is given at once instead of queueing it, so nothing is
    // put off until the click has returned.
    auto alerts = std::make_unique<QtAlerts>(window, [](std::function<void()> fn) { fn(); });
    // The handler destroys the service that is calling it, while the second alert is still
    // waiting.
    alerts->show({"Aviso", "Primera", {"OK"}, [&](int) { alerts.reset(); }});
    alerts->show({"Aviso", "Segunda", {"OK"}, {}});
    const auto boxes = window.findChildren<QMessageBox*>("zvAlert");
    // Two alerts were asked for, but only the first has a box: the second waits for it to close.
    ASSERT_EQ(boxes.size(), 1);
    boxes[0]->buttons().front()->click();
    EXPECT_EQ(alerts, nullptr);
    for (auto* box : window.findChildren<QMessageBox*>("zvAlert")) {
        EXPECT_FALSE(box->isVisible()) << box->text().toStdString();
    }
}

TEST_F(QtServices, AlertTextIsNeverMarkup) {
    platform_->alerts().show({"GPS Location Error", "<img src=x> & <b>", {"OK"}, {}});
    auto boxes = platform_->window().findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    // The box holds the escaped text, so the user reads the tags as plain characters and no image
    // is loaded.
    EXPECT_TRUE(boxes[0]->text().contains("&lt;img src=x&gt; &amp; &lt;b&gt;"));
    boxes[0]->close();
}

TEST_F(QtServices, TextFieldFollowsItsObjectAndReportsTyping) {
    auto field = TextInput::make(TextInputKind::SingleLine, 300, 36);
    field->setReferencePoint(ReferencePoint::TopLeft);
    field->setPosition(10, 50);
    field->setText("Consulta Zelbor Vorivi");
    std::vector<TextInputPhase> phases;
    field->setListener([&](const TextInputEvent& e) { phases.push_back(e.phase); });
    platform_->engine().stage()->insert(field);
    platform_->widgets().attach(field);
    platform_->tick();

    auto* line = qobject_cast<QLineEdit*>(platform_->textInputs().widgetOf(*field));
    ASSERT_NE(line, nullptr);
    // Content position (10, 50) and size 300 x 36, doubled by the content scale. The top left
    // reference point makes the position the corner.
    EXPECT_EQ(line->geometry(), QRect(20, 100, 600, 72));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "Consulta Zelbor Vorivi");

    platform_->widgets().setKeyboardFocus(field);
    EXPECT_TRUE(waitUntil([&] { return line->hasFocus(); }));
    line->clear();
    QTest::keyClicks(line, "Hola");
    QTest::keyClick(line, Qt::Key_Return);
    // Typing reaches the object without a tick, unlike the changes made on the object below, which
    // are checked after one.
    EXPECT_EQ(field->text(), "Hola");
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), TextInputPhase::Began);
    EXPECT_EQ(phases.back(), TextInputPhase::Submitted);

    // Null takes the focus from the field without giving it to another one, and Ended comes as the
    // last report.
    platform_->widgets().setKeyboardFocus(nullptr);
    EXPECT_TRUE(waitUntil([&] { return !line->hasFocus(); }));
    EXPECT_EQ(phases.back(), TextInputPhase::Ended);

    // The engine's own text change reaches the widget; hiding and removal follow each frame.
    field->setText("Otro");
    field->setVisible(false);
    platform_->tick();
    EXPECT_EQ(line->text(), "Otro");
    EXPECT_FALSE(line->isVisible());
    field->removeSelf();
    platform_->tick();
    EXPECT_EQ(platform_->textInputs().widgetOf(*field), nullptr);
}

TEST_F(QtServices, FocusMovedInsideAHandlerReportsAfterIt) {
    auto field = TextInput::make(TextInputKind::SingleLine, 300, 36);
    field->setPosition(160, 100);
    bool inHandler = false;
    // Runs parallel to phases: for each report, whether the button's handler was still running
    // when it came.
    std::vector<bool> reportedInside;
    std::vector<TextInputPhase> phases;
    field->setListener([&](const TextInputEvent& e) {
        phases.push_back(e.phase);
        reportedInside.push_back(inHandler);
    });
    platform_->engine().stage()->insert(field);
    platform_->widgets().attach(field);
    platform_->tick();
    auto button = Rectangle::make(100, 100, {0, 0, 0, 255});
    button->setPosition(160, 300);
    button->setTouchListener([&](const TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        inHandler = true;
        platform_->widgets().setKeyboardFocus(field);
        inHandler = false;
        return true;
    });
    std::vector<TouchPhase> touches;
    // Wraps the first listener to record the phases too. The capture takes its copy before
    // setTouchListener() replaces it.
    button->setTouchListener([&, inner = button->touchListener()](const TouchEvent& e) {
        touches.push_back(e.phase);
        return inner(e);
    });
    platform_->engine().stage()->insert(button);
    // Window point (320, 600) is content (160, 300), the button's centre.
    QTest::mousePress(&platform_->window(), Qt::LeftButton, {}, QPoint(320, 600));
    ASSERT_TRUE(waitUntil([&] { return !phases.empty(); }, 1000));
    EXPECT_EQ(phases.front(), TextInputPhase::Began);
    // Whenever Qt sends the focus change, the report comes after the handler.
    EXPECT_EQ(std::count(reportedInside.begin(), reportedInside.end(), true), 0);
    // The press goes on to its release: the field taking the focus cancels nothing.
    QTest::mouseRelease(&platform_->window(), Qt::LeftButton, {}, QPoint(320, 600));
    EXPECT_EQ(touches, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(QtServices, TextBoxReportsTheUsersEditsOnly) {
    auto box = TextInput::make(TextInputKind::MultiLine, 300, 150);
    box->setPosition(160, 300);
    std::vector<std::string> edits;
    // Only Editing counts here; taking the focus may send reports of other phases.
    box->setListener([&](const TextInputEvent& e) {
        if (e.phase == TextInputPhase::Editing) edits.push_back(e.text);
    });
    platform_->engine().stage()->insert(box);
    platform_->widgets().attach(box);
    // Set by the program, so it must reach the widget without an Editing report.
    box->setText("from the app");
    platform_->tick();
    auto* edit = qobject_cast<QPlainTextEdit*>(platform_->textInputs().widgetOf(*box));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), "from the app");
    EXPECT_TRUE(edits.empty());
    edit->setFocus();
    // Puts the cursor behind the existing text, so that the new line and the "x" are appended.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(box->text(), "from the app\nx");
    EXPECT_FALSE(edits.empty());
}

TEST_F(QtServices, FixedPositionReachesEveryListenerLater) {
    make({.location = {.fixedPosition = GeoPoint{-24.78, -65.41}}});
    std::vector<LocationEvent> events;
    platform_->location().addListener([&](const LocationEvent& e) { events.push_back(e); });
    EXPECT_TRUE(events.empty());  // never inside addListener
    ASSERT_TRUE(waitUntil([&] { return !events.empty(); }));
    EXPECT_FALSE(events[0].isError);
    EXPECT_DOUBLE_EQ(events[0].latitude, -24.78);
    EXPECT_DOUBLE_EQ(events[0].longitude, -65.41);
}

TEST_F(QtServices, NoPositionInTimeIsAnError) {
    // Without a fixed position: this machine's source (if any) either fails or stays silent.
    make({.location = {.timeoutMs = 300}});
    std::optional<LocationEvent> got;
    const auto id = platform_->location().addListener([&](const LocationEvent& e) {
        // Keeps the first event only, so a later one can't change what is checked below.
        if (!got) got = e;
    });
    ASSERT_TRUE(waitUntil([&] { return got.has_value(); }, 5000));
    // A real position is a valid outcome on such a machine, so the test is skipped rather than
    // failed.
    if (!got->isError) GTEST_SKIP() << "this machine has a position source that answered";
    EXPECT_FALSE(got->errorCode.empty());
    EXPECT_FALSE(got->errorMessage.empty());
    // The wording is fixed only for the timeout; other errors depend on the machine's source.
    if (got->errorCode == "timeout") {
        EXPECT_EQ(got->errorMessage, "No se pudo obtener la ubicación a tiempo.");
    }
    platform_->location().removeListener(id);
}

TEST_F(QtServices, RemovedListenerHearsNothing) {
    make({.location = {.fixedPosition = GeoPoint{1, 2}}});
    int heard = 0;
    const auto id = platform_->location().addListener([&](const LocationEvent&) { ++heard; });
    // Since the position is reported later and not inside addListener(), the listener is gone
    // before its report could come.
    platform_->location().removeListener(id);
    // The condition never holds, so this just runs the event loop for 200 ms; the result is of no
    // interest.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(heard, 0);
}

TEST_F(QtServices, SpinnerLetsTouchesThrough) {
    platform_->activityIndicator().setActive(true);
    platform_->tick();
    // A cast from the service's interface to the widget behind it; it gives null if the object is
    // no QWidget.
    auto* spinner = dynamic_cast<QWidget*>(&platform_->activityIndicator());
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_TRUE(spinner->testAttribute(Qt::WA_TransparentForMouseEvents));
    // QRect::center() rounds down: in a window 640 wide the pixels run from 0 to 639, and their
    // middle, 319.5, becomes 319.
    EXPECT_EQ(spinner->geometry().center(), QPoint(319, 479));
    platform_->activityIndicator().setActive(false);
    EXPECT_FALSE(spinner->isVisible());
}

TEST_F(QtServices, EscapeIsTheBackKey) {
    std::vector<KeyEvent> keys;
    platform_->engine().keys().add([&](const KeyEvent& e) {
        keys.push_back(e);
        return true;
    });
    QTest::keyClick(&platform_->window(), Qt::Key_Escape);
    // One click is a press and a release, so the listener hears two events.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, "back");
    EXPECT_EQ(keys[0].phase, KeyPhase::Down);
    EXPECT_EQ(keys[1].phase, KeyPhase::Up);
}

TEST_F(QtServices, ClosingWithNoPopupDoesNothingAndBadPagesAreNotShown) {
    platform_->webPopup().close();
    EXPECT_FALSE(platform_->webPopupView().isOpen());
    platform_->webPopup().show("../CMakeLists.txt", "", Bounds::of(0, 0, 320, 480));
    EXPECT_FALSE(platform_->webPopupView().isOpen());
    // The web view is made on first use only.
    EXPECT_FALSE(platform_->webPopupView().viewMade());
}

TEST_F(QtServices, AStillStageArmsNoWake) {
    // The frames of the start must be over, or they would count as steps of a still stage.
    ASSERT_TRUE(settle());
    const long before = platform_->framesStepped();
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(platform_->framesStepped(), before);
    EXPECT_FALSE(platform_->nextWake().has_value());
}

TEST_F(QtServices, ATimerWakesTheLoopOnceAtItsTimeAndNotBefore) {
    auto& engine = platform_->engine();
    std::optional<double> asked, ran;
    engine.keys().add([&](const KeyEvent& e) {
        if (e.phase != KeyPhase::Down) return true;
        asked = engine.now();
        engine.after(300, [&] { ran = engine.now(); });
        return true;
    });
    // With nothing else armed, the wake seen after the key can only be the timer's.
    ASSERT_TRUE(settle());
    const long before = platform_->framesStepped();
    QTest::keyClick(&platform_->window(), Qt::Key_Escape);
    ASSERT_TRUE(asked.has_value());
    ASSERT_TRUE(platform_->nextWake().has_value());
    // If the key came at 1000, the wake must be due at 1300, not at the next frame.
    EXPECT_NEAR(*platform_->nextWake(), *asked + 300, 1e-6);
    ASSERT_TRUE(waitUntil([&] { return ran.has_value(); }, 2000));
    EXPECT_GE(*ran - *asked, 300);
    // Leaves 100 ms for a late wake on a loaded machine.
    EXPECT_LT(*ran - *asked, 400);
    EXPECT_TRUE(settle());
    // One step for the whole sequence: the timer's own frame, with none for the key press or
    // release.
    EXPECT_EQ(platform_->framesStepped() - before, 1);
}

TEST_F(QtServices, AnEventIsShownWithoutWaitingForAFrame) {
    auto square = Rectangle::make(100, 100, {255, 255, 255, 255});
    square->setPosition(160, 240);
    platform_->engine().stage()->insert(square);
    platform_->engine().keys().add([&](const KeyEvent& e) {
        if (e.phase == KeyPhase::Down) square->setX(square->x() + 10);
        return true;
    });
    PaintCounter counter;
    platform_->window().installEventFilter(&counter);
    platform_->tick();
    ASSERT_TRUE(waitUntil([&] { return counter.paints > 0; }, 2000));
    ASSERT_TRUE(settle());
    waitUntil([] { return false; }, 100);
    // Reset only after the loop has settled and late paints have had 100 ms to arrive, so the next
    // paint belongs to the key.
    counter.paints = 0;
    const long before = platform_->framesStepped();
    QTest::keyClick(&platform_->window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return counter.paints > 0; }, 2000));
    // The square has moved and the window was painted again, yet no frame was stepped.
    EXPECT_EQ(platform_->framesStepped(), before);
    platform_->window().removeEventFilter(&counter);
}

TEST_F(QtServices, SpinnerTurnsWithFramesOnlyWhileActive) {
    ASSERT_TRUE(settle());
    const long before = platform_->framesStepped();
    platform_->activityIndicator().setActive(true);
    // There is no manual tick here: setActive() alone has to get the loop going.
    EXPECT_TRUE(waitUntil([&] { return platform_->framesStepped() >= before + 5; }, 2000));
    platform_->activityIndicator().setActive(false);
    // Fails if the stopped spinner keeps a wake armed.
    ASSERT_TRUE(settle());
    const long stopped = platform_->framesStepped();
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(platform_->framesStepped(), stopped);
}

}  // namespace
}  // namespace zv::engine::qt
