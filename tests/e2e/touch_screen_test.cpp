#include <gtest/gtest.h>

#include <QTest>
#include <QTouchEvent>
#include <ostream>
#include <set>
#include <vector>

#include "engine/press_tracker.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/shapes.h"
#include "qt_wait.h"

namespace zv::engine::qt {
namespace {

enum class Act { Press, Move, Release, Cancel };

// What one finger does in a touch event, in window pixels. Fingers that are down and not named
// in an event stay where they are.
struct Finger {
    Act act;
    int id = 0;
    QPoint at;
};
using Fingers = std::vector<Finger>;

Finger press(int id, int x, int y) {
    return {Act::Press, id, {x, y}};
}
Finger move(int id, int x, int y) {
    return {Act::Move, id, {x, y}};
}
Finger release(int id, int x, int y) {
    return {Act::Release, id, {x, y}};
}
// The system takes the touch away, all fingers at once.
const Fingers kCancel{{Act::Cancel}};

// One touch phase as the engine saw it, in content points.
struct Seen {
    TouchPhase phase;
    double x, y;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& s, std::ostream* os) {
        static const char* names[] = {"Began", "Moved", "Ended", "Cancelled"};
        *os << names[static_cast<int>(s.phase)] << "(" << s.x << "," << s.y << ")";
    }
};

struct FingerCase {
    const char* name;
    std::vector<Fingers> events;
    std::vector<Seen> seen;
    int acts;  // how often the button under the first finger acted
    friend void PrintTo(const FingerCase& c, std::ostream* os) { *os << c.name; }
};

std::shared_ptr<QtFontEngine> fonts() {
    static auto f = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    return f;
}

QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A 640 x 960 window (content scale 2) whose stage records every touch phase it hears: a button
// 80 points wide about content (50, 50), window (100, 100), driven by a press tracker, over a
// listener that fills the screen.
class TouchScreen : public ::testing::TestWithParam<FingerCase> {
  protected:
    void SetUp() override {
        auto record = [this](const TouchEvent& e) {
            seen_.push_back({e.phase, e.point.x, e.point.y});
            return true;
        };
        auto screen = Rectangle::make(320, 480, {0, 0, 0, 255});
        screen->setPosition(160, 240);
        screen->setTouchListener(record);
        auto button = Rectangle::make(80, 80, {255, 255, 255, 255});
        button->setPosition(50, 50);
        button->setTouchListener([this, record](const TouchEvent& e) {
            record(e);
            if (e.phase == TouchPhase::Began) {
                press_.press(e);
            } else if (e.phase == TouchPhase::Moved) {
                press_.holds(e);
            } else if (press_.release(e)) {
                ++acts_;
            }
            return true;
        });
        platform_.engine().stage()->insert(screen);
        platform_.engine().stage()->insert(button);
        platform_.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&platform_.window()));
    }

    // Sends each event through the window system as a touch screen would, every finger that is
    // down and not named in it held still.
    void touch(const std::vector<Fingers>& events) {
        auto sequence = QTest::touchEvent(&platform_.window(), touchScreen(), false);
        std::set<int> down;
        for (const Fingers& event : events) {
            if (event.front().act == Act::Cancel) {
                // Qt's own state keeps the fingers down; the table lifts them afterwards.
                QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
                QCoreApplication::sendEvent(&platform_.window(), &cancel);
                continue;
            }
            std::set<int> still = down;
            for (const Finger& f : event) {
                still.erase(f.id);
                if (f.act == Act::Press) {
                    sequence.press(f.id, f.at);
                    down.insert(f.id);
                } else if (f.act == Act::Move) {
                    sequence.move(f.id, f.at);
                } else {
                    sequence.release(f.id, f.at);
                    down.erase(f.id);
                }
            }
            for (int id : still) sequence.stationary(id);
            sequence.commit();
        }
    }

    QtPlatform platform_{{.windowSize = QSize(640, 960)}, fonts()};
    PressTracker press_{platform_.engine().touches()};
    std::vector<Seen> seen_;
    int acts_ = 0;
};

TEST_P(TouchScreen, TheFingerThatBeganTheTouchIsFollowedAlone) {
    const FingerCase& c = GetParam();
    touch(c.events);
    EXPECT_EQ(seen_, c.seen);
    EXPECT_EQ(acts_, c.acts);
    EXPECT_FALSE(press_.pressed());
}

using P = TouchPhase;

INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchScreen,
    ::testing::Values(
        // The second finger's moves and presses are not seen, before the first lifts or after,
        // and the next touch begins once every finger is up.
        FingerCase{"first_lifts_first",
                   {{press(0, 100, 100)},
                    {press(1, 500, 800)},
                    {move(1, 520, 820)},
                    {move(0, 110, 100)},
                    {release(0, 110, 100)},
                    {move(1, 540, 840)},
                    {press(2, 300, 300)},
                    {release(2, 300, 300)},
                    {release(1, 540, 840)},
                    {press(0, 300, 600)},
                    {release(0, 300, 600)}},
                   {{P::Began, 50, 50},
                    {P::Moved, 55, 50},
                    {P::Ended, 55, 50},
                    {P::Began, 150, 300},
                    {P::Ended, 150, 300}},
                   1},
        FingerCase{"second_lifts_first",
                   {{press(0, 100, 100)},
                    {press(1, 500, 800)},
                    {move(1, 520, 820)},
                    {release(1, 520, 820)},
                    {move(0, 110, 100)},
                    {release(0, 110, 100)}},
                   {{P::Began, 50, 50}, {P::Moved, 55, 50}, {P::Ended, 55, 50}},
                   1},
        FingerCase{"both_lift_together",
                   {{press(0, 100, 100)},
                    {press(1, 500, 800)},
                    {release(0, 100, 100), release(1, 500, 800)}},
                   {{P::Began, 50, 50}, {P::Ended, 50, 50}},
                   1},
        FingerCase{"first_lifts_off_the_button",
                   {{press(0, 100, 100)},
                    {press(1, 500, 800)},
                    {move(0, 400, 100)},
                    {release(0, 400, 100)},
                    {release(1, 500, 800)}},
                   {{P::Began, 50, 50}, {P::Moved, 200, 50}, {P::Ended, 200, 50}},
                   0},
        // A second finger that taps the button while the first is down elsewhere presses nothing.
        FingerCase{"second_taps_the_button",
                   {{press(0, 500, 800)},
                    {press(1, 100, 100)},
                    {release(1, 100, 100)},
                    {release(0, 500, 800)}},
                   {{P::Began, 250, 400}, {P::Ended, 250, 400}},
                   0},
        // The cancel comes at the followed finger's last point; the fingers' later lifts are
        // not seen, and a new touch begins afresh.
        FingerCase{"cancel_with_two_down",
                   {{press(0, 100, 100)},
                    {press(1, 500, 800)},
                    {move(0, 110, 100)},
                    kCancel,
                    {release(0, 110, 100)},
                    {release(1, 500, 800)},
                    {press(0, 300, 600)},
                    {release(0, 300, 600)}},
                   {{P::Began, 50, 50},
                    {P::Moved, 55, 50},
                    {P::Cancelled, 55, 50},
                    {P::Began, 150, 300},
                    {P::Ended, 150, 300}},
                   0},
        // A cancelled touch ends for every finger: one pressed while the others are still down
        // presses nothing.
        FingerCase{"cancel_then_a_third_finger",
                   {{press(0, 500, 800)},
                    {press(1, 600, 900)},
                    kCancel,
                    {press(2, 100, 100)},
                    {release(2, 100, 100)},
                    {release(0, 500, 800)},
                    {release(1, 600, 900)}},
                   {{P::Began, 250, 400}, {P::Cancelled, 250, 400}},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::engine::qt
