// The map page of a sample record in the real web view: the app's opener builds its address, and
// the page shows the record's name as text (with no network, in its offline panel).
#include "screens/details/map_page.h"

#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "kit/xml/xml_parser.h"
#include "support/http_get.h"
#include "support/registry_process.h"
#include "support/sample_data.h"
#include "webview/page_text.h"

namespace zv::engine::qt {
namespace {

using namespace sample_registry::testing;

QWebEngineView* webViewOf(QWidget& window) {
    for (auto* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* view = qobject_cast<QWebEngineView*>(child)) return view;
    }
    return nullptr;
}

// The map page of a record in a 320 x 480 window, as the detail screens open it.
class MapPageView : public ::testing::Test {
  protected:
    MapPageView() : fonts_(std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts")) {
        resources::setRoot(ZV_SOURCE_DIR);
        platform_.start();
    }
    ~MapPageView() override { platform_.webPopup().close(); }
    QWebEngineView* show(const std::string& query) {
        platform_.webPopup().show(screens::kMapPage, query, Bounds::of(0, 100, 320, 424));
        return webViewOf(platform_.window());
    }

  private:
    std::shared_ptr<QtFontEngine> fonts_;
    QtPlatform platform_{{.windowSize = QSize(320, 480)}, fonts_};
};

TEST_F(MapPageView, ShowsTheDecodedTitleOfASampleRecord) {
    RegistryProcess server;
    ASSERT_EQ(server.failure(), "");
    // A name with blanks and, where there is one, an accent, at a known position.
    const QString code = establishmentCode([](const sample_registry::Establishment& e) {
        return e.nombre && e.nombre->contains(' ') && e.coordenadasDeMapa &&
               e.coordenadasDeMapa->latitud != "null";
    });
    const auto answer = httpGet(server.service("establecimiento/" + code));
    ASSERT_TRUE(answer.ok());
    auto parsed = kit::XmlParser::ParseXmlText(answer.body.toStdString());
    ASSERT_TRUE(parsed.ok() && parsed.value);
    const auto record = kit::XmlParser::simplify(*parsed.value);
    const auto query = screens::mapPageQuery(record);
    ASSERT_TRUE(query);
    const QString title = QString::fromStdString(record.field("nombre").text());
    ASSERT_FALSE(title.isEmpty());

    QWebEngineView* view = show(*query);
    ASSERT_NE(view, nullptr);

    const QString text = testing::waitForPageText(
        *view->page(), [&](const QString& t) { return t.contains(title); });
    const bool shown = text.contains(title);
    EXPECT_TRUE(shown) << "page text: " << text.toStdString() << "\ntitle: " << title.toStdString();
    // The marker's popup holds it too: the map library ran in the popup's bounds.
    EXPECT_EQ(testing::evaluate(*view->page(),
                                "document.querySelector('.leaflet-popup-content .place-title')"
                                ".textContent")
                  .toString(),
              title);
    // The query.s encoding never reaches the reader.
    EXPECT_FALSE(text.contains("%20"));
    // No background of its own where no tile is drawn (always, offline): the app shows through.
    EXPECT_EQ(testing::evaluate(*view->page(),
                                "getComputedStyle(document.querySelector("
                                "'.leaflet-container')).backgroundColor")
                  .toString(),
              "rgba(0, 0, 0, 0)");
}

// A byte that is not UTF-8 (a Latin-1 "ñ", which the XML reader keeps) costs the page neither
// its map nor the name: it shows as U+FFFD.
TEST_F(MapPageView, ShowsTheMapAndTheNameOfANameWithAStrayByte) {
    auto parsed = kit::XmlParser::ParseXmlText(
        "<farmacia><nombre>Farmacia Espa\xF1ola</nombre><coordenadasDeMapa><latitud>-31.41"
        "</latitud><longitud>-64.18</longitud></coordenadasDeMapa></farmacia>");
    ASSERT_TRUE(parsed.ok() && parsed.value);
    const auto query = screens::mapPageQuery(kit::XmlParser::simplify(*parsed.value));
    ASSERT_TRUE(query);
    QWebEngineView* view = show(*query);
    ASSERT_NE(view, nullptr);
    const QString title = QString::fromUtf8("Farmacia Espa\uFFFDola");
    const QString text = testing::waitForPageText(
        *view->page(), [&](const QString& t) { return t.contains(title); });
    EXPECT_TRUE(text.contains(title)) << text.toStdString();
    EXPECT_FALSE(text.contains("No se pudo leer")) << text.toStdString();
    EXPECT_EQ(testing::evaluate(*view->page(),
                                "document.querySelector('.leaflet-popup-content .place-title')"
                                ".textContent")
                  .toString(),
              title);
}

}  // namespace
}  // namespace zv::engine::qt
