// An establishment of the sample registry on its detail screen, on the Qt platform: the General
// view draws its rows, and the "Mapas" tab opens the map page in the real web view over the view
// area. With ZV_SCREENSHOT_DIR set, the window is saved as detail.png and map.png there.
#include "screens/details/detail_screen.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cmath>
#include <optional>

#include "app/app_start.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "kit/xml/xml_parser.h"
#include "qt_wait.h"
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

// An establishment of the sample registry with its services, its beds and a map position, as the
// result list stores it.
shell::Record mappedEstablishment(const RegistryProcess& server) {
    const QString code = establishmentCode([](const sample_registry::Establishment& e) {
        return e.camas && !e.prestaciones.empty() && e.coordenadasDeMapa &&
               e.coordenadasDeMapa->latitud != "null";
    });
    return fetch(server, "establecimiento/" + code)
        .withField("prestaciones", fetch(server, "establecimiento/prestaciones/" + code)
                                       .path({"prestaciones", "prestacion"}))
        .withField("camas", fetch(server, "establecimiento/camas/" + code));
}

// The app's fonts, installed for its texts, with its resources in the source tree.
std::shared_ptr<QtFontEngine> appFonts() {
    resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    fonts::install(fonts);
    return fonts;
}

// The app on the Qt platform in a window of `size`, started on its home screen, then showing
// `record` on TIRVA's detail screen.
class DetailOnQt {
  public:
    DetailOnQt(const RegistryProcess& server, const shell::Record& record, QSize size)
        : fonts_(appFonts()),
          platform_({.windowSize = size}, fonts_),
          state_(app::start(
              platform_.engine(),
              {"http://127.0.0.1:" + std::to_string(server.port()), "soporte@zelbor.example"})) {
        platform_.start();
        auto& host = platform_.engine().scenes();
        if (!testing::waitUntil([&] { return host.currentName() == "homeScene"; }, 15000)) return;
        state_->detailTableTirva = record;
        state_->sceneTableTirva = {"tirvaScene", "detailTirvaScene"};
        state_->tabBarGroup1->setVisible(true);
        if (!host.gotoScene("detailTirvaScene", SceneEffect::None)) return;
        screen_ = dynamic_cast<screens::DetailScreen*>(host.current().get());
        testing::waitUntil([] { return false; }, 600);
    }

    QtPlatform& platform() { return platform_; }
    shell::AppState& state() { return *state_; }
    // The detail screen, or null when the app did not reach it.
    screens::DetailScreen* screen() { return screen_; }

    // Taps the "Mapas" tab as a finger does; the map page's view once it opened, or null.
    QWebEngineView* openMap() {
        const auto tab = screen_->tabBar()->tabs().at(3)->contentBounds();
        const QPointF at = platform_.window().letterbox().toWindow(tab).center();
        QTest::mouseClick(&platform_.window(), Qt::LeftButton, {}, at.toPoint());
        if (!testing::waitUntil([&] { return platform_.webPopupView().isOpen(); })) return nullptr;
        QWebEngineView* view = nullptr;
        for (auto* child : platform_.window().findChildren<QWebEngineView*>()) view = child;
        return view;
    }

  private:
    std::shared_ptr<QtFontEngine> fonts_;
    QtPlatform platform_;
    std::shared_ptr<shell::AppState> state_;
    screens::DetailScreen* screen_ = nullptr;
};

TEST(DetailScreenOnQt, GeneralViewAndItsMapTab) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const auto record = mappedEstablishment(server);
    DetailOnQt app(server, record, QSize(640, 960));
    auto* screen = app.screen();
    ASSERT_NE(screen, nullptr);
    saveWindow(app.platform().window(), "detail.png");

    const auto tab = screen->tabBar()->tabs().at(3)->contentBounds();
    QWebEngineView* view = app.openMap();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(screen->currentTab(), 4);
    const QRect expected =
        app.platform()
            .window()
            .letterbox()
            .toWindow(Bounds::of(0, tab.yMax, 320, app.state().tabBarGroup1->contentBounds().yMin))
            .toAlignedRect();
    EXPECT_EQ(view->geometry(), expected);
    const QString title = QString::fromStdString(record.field("nombre").text());
    EXPECT_TRUE(testing::waitForPageText(*view->page(), [&](const QString& text) {
                    return text.contains(title);
                }).contains(title));
    saveWindow(app.platform().window(), "map.png");

    // Home: the page closes with the screen.
    ASSERT_TRUE(app.platform().engine().scenes().gotoScene("homeScene", SceneEffect::None));
    EXPECT_FALSE(app.platform().webPopupView().isOpen());
}

// Where the offline page shows the record's name, in CSS pixels: its panel and the pin's label,
// each with the name it shows and whether the name is the front-most thing at its own middle.
struct PinAndPanel {
    QRectF map, panel, label, pin;
    QString panelName, labelName;
    bool panelNameOnTop = false, labelNameOnTop = false;
};

std::optional<PinAndPanel> pinAndPanel(QWebEnginePage& page) {
    const QVariantMap m =
        testing::evaluate(page,
                          "(function () {"
                          "  var panel = document.getElementById('offline');"
                          "  var label = document.querySelector('.leaflet-popup');"
                          "  var pin = document.querySelector('.leaflet-marker-icon');"
                          "  if (!panel || panel.hidden || !label || !pin) return null;"
                          "  function box(e) {"
                          "    var r = e.getBoundingClientRect();"
                          "    return [r.left, r.top, r.width, r.height];"
                          "  }"
                          "  function onTop(e) {"
                          "    var r = e.getBoundingClientRect();"
                          "    var hit = document.elementFromPoint(r.left + r.width / 2,"
                          "                                        r.top + r.height / 2);"
                          "    return !!hit && e.contains(hit);"
                          "  }"
                          "  var panelName = document.getElementById('offline-title');"
                          "  var labelName = label.querySelector('.place-title');"
                          "  return { map: box(document.getElementById('map')), panel: box(panel),"
                          "           label: box(label), pin: box(pin),"
                          "           panelName: panelName.textContent,"
                          "           labelName: labelName.textContent,"
                          "           panelNameOnTop: onTop(panelName),"
                          "           labelNameOnTop: onTop(labelName) };"
                          "})()")
            .toMap();
    if (m.isEmpty()) return std::nullopt;
    auto rect = [&](const char* key) {
        const QVariantList v = m.value(key).toList();
        return v.size() == 4
                   ? QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble())
                   : QRectF();
    };
    return PinAndPanel{rect("map"),
                       rect("panel"),
                       rect("label"),
                       rect("pin"),
                       m.value("panelName").toString(),
                       m.value("labelName").toString(),
                       m.value("panelNameOnTop").toBool(),
                       m.value("labelNameOnTop").toBool()};
}

std::string describe(const QRectF& r) {
    return QString("(%1, %2) to (%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .toStdString();
}

// Empty when the name shows twice, readable, with the pin clear of the panel inside the map.
std::string faultOf(const std::optional<PinAndPanel>& p, const QString& title) {
    if (!p) return "the offline panel or the pin's label is not on show";
    const std::string boxes = "map " + describe(p->map) + ", panel " + describe(p->panel) +
                              ", label " + describe(p->label) + ", pin " + describe(p->pin);
    if (p->panel.intersects(p->label) || p->panel.intersects(p->pin))
        return "the panel covers the pin or its label: " + boxes;
    if (!p->map.contains(p->panel) || !p->map.contains(p->label) || !p->map.contains(p->pin))
        return "not all inside the map: " + boxes;
    if (p->panelName != title || p->labelName != title)
        return "names: " + p->panelName.toStdString() + " / " + p->labelName.toStdString();
    if (!p->panelNameOnTop || !p->labelNameOnTop) return "a name is covered: " + boxes;
    return {};
}

// With no tiles (no network here), the page shows its offline panel and the pin with the name
// on its label: both show in full at every window shape the app starts in, and after the
// window is resized while the page is open.
TEST(DetailScreenOnQt, TheMapsPinAndLabelStayClearOfTheOfflinePanel) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    const auto record = mappedEstablishment(server);
    const QString title = QString::fromStdString(record.field("nombre").text());
    ASSERT_FALSE(title.isEmpty());
    for (const QSize start : {QSize(640, 960), QSize(900, 960), QSize(640, 1300)}) {
        const std::string shape =
            std::to_string(start.width()) + "x" + std::to_string(start.height());
        DetailOnQt app(server, record, start);
        ASSERT_NE(app.screen(), nullptr) << shape;
        QWebEngineView* view = app.openMap();
        ASSERT_NE(view, nullptr) << shape;
        std::string fault;
        testing::waitUntil(
            [&] {
                fault = faultOf(pinAndPanel(*view->page()), title);
                return fault.empty();
            },
            20000);
        EXPECT_EQ(fault, "") << "started at " << shape;

        // Resized while open: wider, taller and at another scale, back where it started.
        for (const QSize size : {QSize(900, 960), QSize(640, 1300), QSize(960, 1440), start}) {
            app.platform().window().resize(size);
            ASSERT_TRUE(testing::waitUntil([&] { return app.platform().window().size() == size; }));
            // The page follows a moment later: it has taken the new scale once its pixel ratio
            // is the view's zoom.
            ASSERT_TRUE(testing::waitUntil([&] {
                const double ratio =
                    testing::evaluate(*view->page(), "window.devicePixelRatio").toDouble();
                return std::abs(ratio - view->zoomFactor()) < 1e-6;
            }));
            testing::waitUntil([&] {
                fault = faultOf(pinAndPanel(*view->page()), title);
                return fault.empty();
            });
            EXPECT_EQ(fault, "") << "started at " << shape << ", resized to " << size.width() << "x"
                                 << size.height();
        }
    }
}

}  // namespace
}  // namespace zv::engine::qt
