#include "engine/qt/platform/letterbox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "engine/group.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/content_renderer.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/shapes.h"
#include "qt_wait.h"

namespace zv::engine::qt {
namespace {

std::shared_ptr<QtFontEngine> fonts() {
    static auto f = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    return f;
}

// A stage whose only object fills the 320 x 480 content area in red.
std::shared_ptr<Group> redContent() {
    auto stage = Group::make();
    auto r = Rectangle::make(320, 480, {255, 0, 0, 255});
    r->setPosition(160, 240);
    stage->insert(r);
    return stage;
}

bool isRed(QRgb p) {
    return qRed(p) > 250 && qGreen(p) < 5 && qBlue(p) < 5;
}
bool isBlack(QRgb p) {
    return qRed(p) < 5 && qGreen(p) < 5 && qBlue(p) < 5;
}

struct WindowCase {
    const char* name;
    int width, height;
    double scale, originX, originY, screenX, screenY;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class LetterboxFrames : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxFrames, ContentSitsCentredAndScaled) {
    const WindowCase c = GetParam();
    const Letterbox box = Letterbox::fit(QSizeF(c.width, c.height));
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.metrics.contentScale, c.scale);
    EXPECT_DOUBLE_EQ(box.metrics.screenX, c.screenX);
    EXPECT_DOUBLE_EQ(box.metrics.screenY, c.screenY);
    // The visible screen is the whole window, in content points.
    EXPECT_DOUBLE_EQ(box.metrics.screenWidth() * c.scale, c.width);
    EXPECT_DOUBLE_EQ(box.metrics.screenHeight() * c.scale, c.height);

    QImage frame(c.width, c.height, QImage::Format_RGB32);
    frame.fill(Qt::green);
    {
        QPainter painter(&frame);
        ContentRenderer renderer(*fonts());
        renderer.render(painter, frame.size(), 1, *redContent());
    }
    const int x0 = static_cast<int>(c.originX), y0 = static_cast<int>(c.originY);
    const int x1 = static_cast<int>(c.originX + 320 * c.scale) - 1;
    const int y1 = static_cast<int>(c.originY + 480 * c.scale) - 1;
    // The content's corners are red, the pixel just outside each one is a black band (or beyond
    // the window).
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        EXPECT_TRUE(isRed(frame.pixel(x + (x == x0 ? 1 : -1), y + (y == y0 ? 1 : -1))))
            << c.name << " at " << x << "," << y;
    }
    if (x0 > 1) {
        EXPECT_TRUE(isBlack(frame.pixel(x0 - 2, c.height / 2))) << c.name;
    }
    if (x1 < c.width - 2) {
        EXPECT_TRUE(isBlack(frame.pixel(x1 + 2, c.height / 2))) << c.name;
    }
    if (y0 > 1) {
        EXPECT_TRUE(isBlack(frame.pixel(c.width / 2, y0 - 2))) << c.name;
    }
    if (y1 < c.height - 2) {
        EXPECT_TRUE(isBlack(frame.pixel(c.width / 2, y1 + 2))) << c.name;
    }
    // Where the content is drawn, a window point maps back to the content point under it.
    const QPointF mid = box.toContent(QPointF(c.width / 2.0, c.height / 2.0));
    EXPECT_DOUBLE_EQ(mid.x(), 160);
    EXPECT_DOUBLE_EQ(mid.y(), 240);
    const QPointF topLeft = box.toContent(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(topLeft.x(), c.screenX);
    EXPECT_DOUBLE_EQ(topLeft.y(), c.screenY);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFrames,
                         ::testing::Values(WindowCase{"two-by-three", 640, 960, 2, 0, 0, 0, 0},
                                           // Taller: bands above and below, screenY negative.
                                           WindowCase{"taller", 640, 1200, 2, 0, 120, 0, -60},
                                           // Wider: bands left and right, screenX negative.
                                           WindowCase{"wider", 900, 960, 2, 130, 0, -65, 0},
                                           WindowCase{"small", 320, 600, 1, 0, 60, 0, -60}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (auto& ch : n) ch = ch == '-' ? '_' : ch;
                             return n;
                         });

TEST(LetterboxFrames, WindowOfNoSizeKeepsTheContentSize) {
    const Letterbox box = Letterbox::fit(QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(box.scale, 1);
    EXPECT_DOUBLE_EQ(box.metrics.screenX, 0);
    EXPECT_DOUBLE_EQ(box.metrics.screenY, 0);
}

TEST(QtPlatformWindow, MetricsAreFixedAtStartAndTouchesArriveInContentPoints) {
    QtPlatform platform({.windowSize = QSize(900, 960)}, fonts());
    std::vector<Point> seen;
    auto target = Rectangle::make(320, 480, {0, 0, 0, 255});
    target->setPosition(160, 240);
    target->setTouchListener([&](const TouchEvent& e) {
        seen.push_back(e.point);
        return true;
    });
    platform.engine().stage()->insert(target);
    // The start-up places its screens before the window shows: the metrics hold already.
    EXPECT_DOUBLE_EQ(platform.metrics().screenX, -65);
    EXPECT_DOUBLE_EQ(platform.metrics().contentScale, 2);
    platform.start();
    ASSERT_TRUE(testing::waitUntil([&] { return platform.window().width() == 900; }));
    EXPECT_DOUBLE_EQ(platform.metrics().screenX, -65);
    EXPECT_DOUBLE_EQ(platform.metrics().screenY, 0);
    EXPECT_DOUBLE_EQ(platform.metrics().contentScale, 2);

    // Window pixel (130 + 2 * 10, 2 * 20) is content point (10, 20).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 40), QPointF(150, 40), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&platform.window(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(150, 40), QPointF(150, 40),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&platform.window(), &release);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].x, 10);
    EXPECT_DOUBLE_EQ(seen[0].y, 20);

    // A phone's screen keeps its size: a resized window letterboxes the screen it started with.
    // The 450 x 480-point screen fits 1800 x 1200 at 2.5, centred: content x 0 lies at window
    // x 337.5 + 65 * 2.5.
    platform.window().resize(1800, 1200);
    ASSERT_TRUE(testing::waitUntil([&] { return platform.window().height() == 1200; }));
    EXPECT_DOUBLE_EQ(platform.metrics().screenX, -65);
    EXPECT_DOUBLE_EQ(platform.metrics().screenY, 0);
    EXPECT_DOUBLE_EQ(platform.metrics().contentScale, 2);
    const Letterbox box = platform.window().letterbox();
    EXPECT_DOUBLE_EQ(box.scale, 2.5);
    EXPECT_EQ(platform.window().shownArea(), QRectF(337.5, 0, 1125, 1200));
    QMouseEvent later(QEvent::MouseButtonPress, QPointF(525, 50), QPointF(525, 50), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&platform.window(), &later);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(seen[2].x, 10);
    EXPECT_DOUBLE_EQ(seen[2].y, 20);
}

TEST(LetterboxFrames, AResizedWindowShowsTheFixedScreenAndBlackBandsOnly) {
    // Started 900 x 960 (screen -65 ... 385 wide), now 600 x 960: scaled to 4/3, bands above and
    // below. A stage wider than the screen, clipped to it as the engine's stage is, is cut at the
    // screen's edges.
    const ContentMetrics fixed = Letterbox::metricsFor(QSizeF(900, 960));
    const Letterbox box = Letterbox::fit(QSizeF(600, 960), fixed);
    EXPECT_DOUBLE_EQ(box.scale, 600.0 / 450);
    const QRectF visible = box.toWindow(fixed.visibleScreen());
    EXPECT_DOUBLE_EQ(visible.top(), 160);
    EXPECT_DOUBLE_EQ(visible.height(), 640);
    const QPointF left = box.toContent(QPointF(0, 480));
    EXPECT_DOUBLE_EQ(left.x(), -65);

    auto stage = Group::make();
    stage->setClip(fixed.visibleScreen());
    auto wide = Rectangle::make(1000, 1000, {255, 0, 0, 255});
    wide->setPosition(160, 240);
    stage->insert(wide);
    QImage frame(600, 960, QImage::Format_RGB32);
    frame.fill(Qt::green);
    {
        QPainter painter(&frame);
        ContentRenderer(*fonts()).render(painter, frame.size(), box, *stage);
    }
    for (int x : {1, 300, 598}) {
        EXPECT_TRUE(isBlack(frame.pixel(x, 158))) << x;
        EXPECT_TRUE(isRed(frame.pixel(x, 162))) << x;
        EXPECT_TRUE(isRed(frame.pixel(x, 797))) << x;
        EXPECT_TRUE(isBlack(frame.pixel(x, 802))) << x;
    }
}

}  // namespace
}  // namespace zv::engine::qt
