// An establishment of the sample registry on its detail screen, on the Qt platform: the General
// view draws its rows, and the "Mapas" tab opens the map page in the real web view over the view
// area. With ZV_SCREENSHOT_DIR set, the window is saved as detail.png and map.png there.
#include "screens/details/detail_screen.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "kit/xml/xml_parser.h"
#include "qt_wait.h"
#include "app/app_start.h"
#include "shell/state/bottom_bar.h"
#include "support/http_get.h"
#include "support/registry_process.h"
#include "support/sample_data.h"
#include "webview/page_text.h"

namespace zv::engine::qt {
namespace {

using namespace sample_registry::testing;

shell::Record fetch(const RegistryProcess& server, const QString& resource) {
    const auto answer = httpGet(server.service(resource));
    EXPECT_TRUE(answer.ok()) << resource.toStdString();
    auto parsed = kit::XmlParser::ParseXmlText(answer.body.toStdString());
    if (!parsed.ok() || !parsed.value) return {};
    return kit::XmlParser::simplify(*parsed.value);
}

void saveWindow(QWidget& window, const char* name) {
    const QString dir = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    testing::waitUntil([] { return false; }, 1500);  // lets the page draw
    EXPECT_TRUE(window.grab().save(dir + "/" + name));
}

TEST(DetailScreenOnQt, GeneralViewAndItsMapTab) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const QString code = establishmentCode([](const sample_registry::Establishment& e) {
        return e.camas && !e.prestaciones.empty() && e.coordenadasDeMapa &&
               e.coordenadasDeMapa->latitud != "null";
    });
    // As the result list stores it: the record with its services and beds.
    auto record =
        fetch(server, "establecimiento/" + code)
            .withField("prestaciones", fetch(server, "establecimiento/prestaciones/" + code)
                                           .path({"prestaciones", "prestacion"}))
            .withField("camas", fetch(server, "establecimiento/camas/" + code));

    resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    fonts::install(fonts);
    QtPlatform platform({.windowSize = QSize(640, 960)}, fonts);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    const auto state = app::start(platform.engine(), {base, "soporte@zelbor.example"});
    platform.start();
    auto& host = platform.engine().scenes();
    ASSERT_TRUE(testing::waitUntil([&] { return host.currentName() == "homeScene"; }, 15000));

    state->detailTableTirva = record;
    state->sceneTableTirva = {"tirvaScene", "detailTirvaScene"};
    state->tabBarGroup1->setVisible(true);
    ASSERT_TRUE(host.gotoScene("detailTirvaScene", SceneEffect::None));
    auto* screen = dynamic_cast<screens::DetailScreen*>(host.current().get());
    ASSERT_NE(screen, nullptr);
    testing::waitUntil([] { return false; }, 600);
    saveWindow(platform.window(), "detail.png");

    const auto tab = screen->tabBar()->tabs().at(3)->contentBounds();
    const QPointF at = platform.window().letterbox().toWindow(tab).center();
    QTest::mouseClick(&platform.window(), Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(testing::waitUntil([&] { return platform.webPopupView().isOpen(); }));
    EXPECT_EQ(screen->currentTab(), 4);
    QWebEngineView* view = nullptr;
    for (auto* child : platform.window().findChildren<QWebEngineView*>()) view = child;
    ASSERT_NE(view, nullptr);
    const QRect expected =
        platform.window()
            .letterbox()
            .toWindow(Bounds::of(0, tab.yMax, 320, state->tabBarGroup1->contentBounds().yMin))
            .toAlignedRect();
    EXPECT_EQ(view->geometry(), expected);
    const QString title = QString::fromStdString(record.field("nombre").text());
    EXPECT_TRUE(testing::waitForPageText(*view->page(), [&](const QString& text) {
                    return text.contains(title);
                }).contains(title));
    saveWindow(platform.window(), "map.png");

    // Home: the page closes with the screen.
    ASSERT_TRUE(host.gotoScene("homeScene", SceneEffect::None));
    EXPECT_FALSE(platform.webPopupView().isOpen());
}

}  // namespace
}  // namespace zv::engine::qt
