// The web popup with the real web engine: kept out of the sanitized build, where the engine's
// own libraries are not instrumented.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "qt_messages.h"
#include "qt_wait.h"
#include "webview/page_text.h"

namespace zv::engine::qt {
namespace {

// A window of 640 x 960, content scale 2, shown.
class WebPopupView : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::setRoot(ZV_SOURCE_DIR);
        platform.start();
        ASSERT_TRUE(testing::waitUntil([&] { return platform.window().width() == 640; }));
    }
    QtPlatform platform{{.windowSize = QSize(640, 960)},
                        std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts")};
};

TEST_F(WebPopupView, ShowsAPageOfTheAssetsOverItsRectangleAndCloses) {
    auto& popup = platform.webPopupView();
    EXPECT_FALSE(popup.viewMade());

    const std::string query = "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$A%20%26%20B$";
    platform.webPopup().show("mapGeoLocated.html", query, Bounds::of(0, 100, 320, 400));
    ASSERT_TRUE(popup.viewMade());
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.address().query(QUrl::FullyEncoded).toStdString(), query);
    QWidget* web = nullptr;
    for (auto* child :
         platform.window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QWebEngineView")) web = child;
    }
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(web->geometry(), QRect(0, 200, 640, 600));

    // The window grows: the view follows its content rectangle.
    platform.window().resize(900, 960);
    ASSERT_TRUE(testing::waitUntil([&] { return platform.window().width() == 900; }));
    EXPECT_EQ(web->geometry(), QRect(130, 200, 640, 600));

    // A GL view cannot be cut: lying partly beyond the visible screen, it is not shown at all,
    // and it shows again once wholly inside.
    platform.webPopup().show("mapGeoLocated.html", query, Bounds::of(100, 100, 420, 400));
    EXPECT_TRUE(popup.isOpen());
    EXPECT_FALSE(web->isVisible());
    platform.webPopup().show("mapGeoLocated.html", query, Bounds::of(0, 100, 320, 400));
    EXPECT_TRUE(web->isVisible());

    platform.webPopup().close();
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(web->isVisible());
    platform.webPopup().close();  // nothing open: nothing happens
    EXPECT_FALSE(popup.isOpen());
}

// The page is drawn at the app's own scale, one CSS pixel to a content point: at every window
// shape its layout in points stays as it is and its text is as large as the app's, also after a
// resize changes the scale and when a page opens in the resized window.
TEST_F(WebPopupView, DrawsThePageAtTheAppsScale) {
    const std::string query = "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$A%20B$";
    testing::QtMessages messages;
    platform.webPopup().show("mapGeoLocated.html", query, Bounds::of(0, 100, 320, 400));
    QWebEngineView* view = nullptr;
    for (auto* child : platform.window().findChildren<QWebEngineView*>()) view = child;
    ASSERT_NE(view, nullptr);
    // Whether the map page's latest load has ended: until then the page may still be the one it
    // replaces, or have no document at all.
    bool loaded = false;
    const QObject listening;  // the listener goes with the test's own state
    QObject::connect(view->page(), &QWebEnginePage::loadingChanged, &listening,
                     [&](const QWebEngineLoadingInfo& info) {
                         if (info.url().fileName() == "mapGeoLocated.html")
                             loaded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                     });
    // The page's viewport in CSS pixels and how many window pixels one of them covers.
    auto viewport = [&] {
        return testing::evaluate(*view->page(),
                                 "[document.documentElement.clientWidth, "
                                 "document.documentElement.clientHeight, window.devicePixelRatio]")
            .toList();
    };
    struct Shape {
        QSize window;
        double scale;
        bool reopen;  // closed before the resize and opened after it
    };
    for (const Shape& s :
         {Shape{{640, 960}, 2, false}, Shape{{480, 720}, 1.5, false}, Shape{{960, 1440}, 3, false},
          Shape{{640, 960}, 2, true}, Shape{{640, 960}, 2, true}}) {
        if (s.reopen) platform.webPopup().close();
        platform.window().resize(s.window);
        ASSERT_TRUE(testing::waitUntil([&] { return platform.window().size() == s.window; }));
        if (s.reopen) {
            loaded = false;
            platform.webPopup().show("mapGeoLocated.html", query, Bounds::of(0, 100, 320, 400));
        }
        ASSERT_TRUE(testing::waitUntil([&] { return loaded; }, 30000)) << s.window.width();
        ASSERT_EQ(view->size(), QSize(320, 300) * s.scale) << s.window.width();
        EXPECT_DOUBLE_EQ(view->zoomFactor(), s.scale) << s.window.width();
        // The page lays itself out on the rectangle in points; the resized view's new viewport
        // reaches the page a moment later.
        QVariantList v;
        testing::waitUntil([&] {
            v = viewport();
            return v.size() == 3 && v[0].toInt() == 320 && v[1].toInt() == 300 &&
                   v[2].toDouble() == s.scale;
        });
        ASSERT_EQ(v.size(), 3);
        EXPECT_EQ(v[0].toInt(), 320) << s.window.width();
        EXPECT_EQ(v[1].toInt(), 300) << s.window.width();
        EXPECT_DOUBLE_EQ(v[2].toDouble(), s.scale) << s.window.width();
    }
    // Neither the page nor the checks above raised an error in the page.
    for (const auto& m : messages.taken()) EXPECT_NE(m.category, "js") << m.text;
}

}  // namespace
}  // namespace zv::engine::qt

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
