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

TEST(MapPageView, ShowsTheDecodedTitleOfASampleRecord) {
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

    resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts");
    QtPlatform platform({.windowSize = QSize(320, 480)}, fonts);
    platform.start();
    platform.webPopup().show(screens::kMapPage, *query, Bounds::of(0, 100, 320, 424));
    QWebEngineView* view = webViewOf(platform.window());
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
    platform.webPopup().close();
}

}  // namespace
}  // namespace zv::engine::qt
