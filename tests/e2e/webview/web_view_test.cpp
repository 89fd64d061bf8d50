// The web popup with the real web engine: kept out of the sanitized build, where the engine's
// own libraries are not instrumented.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "qt_wait.h"

namespace zv::engine::qt {
namespace {

TEST(WebPopupView, ShowsAPageOfTheAssetsOverItsRectangleAndCloses) {
    resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    QtPlatform platform({.windowSize = QSize(640, 960)}, fonts);
    platform.start();
    ASSERT_TRUE(testing::waitUntil([&] { return platform.window().width() == 640; }));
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

}  // namespace
}  // namespace zv::engine::qt

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
