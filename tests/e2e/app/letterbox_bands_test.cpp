// A window resized after start shows the phone's screen between black bands. The bands are no
// part of the screen: a click there reaches nothing, even where an object lies beyond the
// screen's edge in content points, and a text field sliding in with its screen never shows there.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QRegion>
#include <QTest>

#include "app/app_driver.h"
#include "engine/qt/platform/whole_pixels.h"
#include "kit/ui/image_button.h"
#include "shell/home/home_screen.h"
#include "shell/state/bottom_bar.h"

namespace zv::e2e {
namespace {

struct Spot {
    std::string name;
    QPoint at;  // window coordinates
};

// The phone's screen in the window, from the letterbox's geometry alone.
QRect visibleScreen(AppDriver& app) {
    const auto& window = app.platform().window();
    return engine::qt::wholePixels(
        window.letterbox().toWindow(app.platform().metrics().visibleScreen()));
}

void resizeTo(AppDriver& app, QSize size) {
    app.platform().window().resize(size);
    ASSERT_TRUE(app.waitFor([&] { return app.platform().window().size() == size; }));
}

// The middle of each band the window has, and the middle of each tab of the bottom bar that lies
// beyond the visible screen but inside the window.
std::vector<Spot> bandSpots(AppDriver& app) {
    auto& window = app.platform().window();
    const QRect all = window.rect();
    const QRect screen = visibleScreen(app);
    const int midX = screen.center().x(), midY = screen.center().y();
    std::vector<Spot> spots;
    if (screen.left() > 0) spots.push_back({"left band", {screen.left() / 2, midY}});
    if (screen.right() < all.right()) {
        spots.push_back({"right band", {(screen.right() + all.right()) / 2, midY}});
    }
    if (screen.top() > 0) spots.push_back({"band above", {midX, screen.top() / 2}});
    if (screen.bottom() < all.bottom()) {
        spots.push_back({"band below", {midX, (screen.bottom() + all.bottom()) / 2}});
    }
    const auto& tabs = app.state().tabBarGroup1->list;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const QPoint at = window.letterbox().toWindow(tabs[i]->contentBounds()).center().toPoint();
        if (all.contains(at) && !screen.contains(at)) {
            spots.push_back({"hidden tab " + std::to_string(i + 1), at});
        }
    }
    return spots;
}

struct Shape {
    const char* name;
    QSize window;
    bool tabsBeyondTheScreen;  // the bar's hidden tabs lie in a band of this window
    friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class BandClicks : public ::testing::TestWithParam<Shape> {};

// Clicks each spot as a mouse does on the window: `screen` stays, `onShow` still shows, and
// nothing is sent or alerted.
void clickEach(AppDriver& app, const std::vector<Spot>& spots, const std::string& screen,
               const std::string& onShow) {
    for (const auto& spot : spots) {
        const auto requests = app.requestLines().size();
        QTest::mouseClick(&app.platform().window(), Qt::LeftButton, {}, spot.at);
        QTest::qWait(400);
        EXPECT_EQ(app.currentScreen(), screen) << spot.name;
        EXPECT_FALSE(app.engine().scenes().inTransition()) << spot.name;
        EXPECT_TRUE(app.shows(onShow)) << spot.name;
        EXPECT_EQ(app.requestLines().size(), requests) << spot.name;
        EXPECT_TRUE(app.openAlerts().empty()) << spot.name;
        app.closeAlerts();
    }
}

bool settled(AppDriver& app) {
    return app.waitUntilQuiet() && app.waitFor([&] { return app.engine().tweens().count() == 0; });
}

TEST_P(BandClicks, ReachNothing) {
    const Shape shape = GetParam();
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(app.openFromHome("TIRVA"));
    ASSERT_TRUE(app.waitForScreen("tirvaScene"));
    ASSERT_TRUE(settled(app));
    resizeTo(app, shape.window);

    const auto spots = bandSpots(app);
    ASSERT_GE(spots.size(), 2u);
    const bool tabSpot = std::any_of(spots.begin(), spots.end(),
                                     [](const Spot& s) { return s.name.starts_with("hidden"); });
    EXPECT_EQ(tabSpot, shape.tabsBeyondTheScreen);
    clickEach(app, spots, "tirvaScene", "Listados & Reportes");

    // A listing with its picker open, opened after the resize.
    ASSERT_TRUE(app.tapText("Listados & Reportes"));
    ASSERT_TRUE(app.waitForScreen("listadosReportesTirvaScene"));
    ASSERT_TRUE(settled(app));
    ASSERT_TRUE(app.tapText("Provincia"));
    ASSERT_TRUE(app.waitForText("Seleccionar"));
    ASSERT_TRUE(settled(app));
    clickEach(app, bandSpots(app), "listadosReportesTirvaScene", "Seleccionar");
}

INSTANTIATE_TEST_SUITE_P(Windows, BandClicks,
                         ::testing::Values(Shape{"wider", QSize(900, 960), true},
                                           Shape{"twice_as_wide", QSize(1280, 960), true},
                                           Shape{"taller", QSize(640, 1300), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen's edge is one pixel for the eye and the finger: beside a widened screen the first
// black column takes no click, while the last column the screen paints still opens its row.
TEST(BandEdge, TheFirstBlackColumnTakesNoClickAndTheLastLitOneDoes) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(settled(app));
    resizeTo(app, QSize(900, 960));
    ASSERT_TRUE(settled(app));
    auto& window = app.platform().window();
    const auto row = app.middleOfText("TIRVA");
    ASSERT_TRUE(row);
    const int y = window.letterbox()
                      .toWindow(engine::Bounds::of(row->x, row->y, row->x, row->y))
                      .center()
                      .toPoint()
                      .y();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto lit = [&](int x) { return (image.pixel(x, y) & 0xffffff) != 0; };
    // The screen shows at window x 130 to 769.
    ASSERT_TRUE(lit(769));
    ASSERT_FALSE(lit(770));
    ASSERT_TRUE(lit(130));
    ASSERT_FALSE(lit(129));

    for (const int x : {770, 129}) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(x, y));
        QTest::qWait(400);
        EXPECT_EQ(app.currentScreen(), shell::HomeScreen::kName) << x;
        EXPECT_FALSE(app.engine().scenes().inTransition()) << x;
    }
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(769, y));
    EXPECT_TRUE(app.waitForScreen("tirvaScene"));
}

// Pixels of the window's image outside `screen` that are not black.
int litBandPixels(const QImage& image, const QRect& screen) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!screen.contains(x, y) && (line[x] & 0xffffff) != 0) ++lit;
        }
    }
    return lit;
}

// What of a widget shows, in window coordinates: its mask, or all of it, while it is shown.
QRegion shownRegion(const QWidget& widget) {
    if (!widget.isVisible()) return {};
    const QRegion own = widget.mask().isEmpty() ? QRegion(widget.rect()) : widget.mask();
    return own.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

TEST(BandsWhileASearchSlidesIn, ItsTextFieldNeverShowsInABand) {
    AppDriver app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(app.openFromHome("TIRVA"));
    ASSERT_TRUE(app.waitForScreen("tirvaScene"));
    ASSERT_TRUE(app.waitUntilQuiet());
    resizeTo(app, QSize(900, 960));
    auto& window = app.platform().window();
    const QRegion screen(visibleScreen(app));

    int samples = 0, cut = 0, outside = 0, litFrames = 0;
    app.platform().setFrameListener([&](long) {
        if (!app.engine().scenes().inTransition()) return;
        for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
            const QRegion shown = shownRegion(*field);
            if (shown.isEmpty()) continue;
            ++samples;
            if (!field->mask().isEmpty()) ++cut;
            if (!shown.subtracted(screen).isEmpty()) ++outside;
        }
        // And as the window shows it, native children included: the bands stay black.
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (litBandPixels(image, screen.boundingRect()) > 0) ++litFrames;
    });
    ASSERT_TRUE(app.tapText("Buscar Establecimiento"));
    ASSERT_TRUE(app.waitForScreen("buscarTirvaScene"));
    ASSERT_TRUE(app.waitUntilQuiet());
    app.platform().setFrameListener(nullptr);

    EXPECT_EQ(outside, 0) << "of " << samples << " samples";
    EXPECT_EQ(litFrames, 0);
    // The slide was seen while the field crossed the screen's edge.
    EXPECT_GT(cut, 0);
    // Once in place the field shows whole.
    const auto fields = window.findChildren<QLineEdit*>();
    ASSERT_FALSE(fields.empty());
    for (const QLineEdit* field : fields) {
        if (field->isVisible()) {
            EXPECT_TRUE(field->mask().isEmpty());
        }
    }
}

}  // namespace
}  // namespace zv::e2e
