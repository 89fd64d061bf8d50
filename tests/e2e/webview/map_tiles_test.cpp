// The map page over the network: the tile host resolves to a server of tiles on loopback, with
// a certificate for the tile host's name, and the page draws what it serves through the popup's
// own network lock. A binary of its own: the web engine reads its flags once, as it starts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QSslCertificate>
#include <QSslKey>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "loopback_server.h"
#include "qt_wait.h"
#include "test_ca.h"
#include "webview/page_text.h"

namespace zv::engine::qt {
namespace {

using testing::LoopbackServer;
using testing::TestCa;

QByteArray tilePng() {
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(40, 160, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return png;
}

// What the engine is told to take for the tile host's own certificate: the hash of its key.
QByteArray keyHash(const QSslConfiguration& tls) {
    return QCryptographicHash::hash(tls.localCertificate().publicKey().toDer(),
                                    QCryptographicHash::Sha256)
        .toBase64();
}

TEST(MapTiles, TheMapPageDrawsTheTilesOfTheTileHost) {
    TestCa ca;
    ASSERT_TRUE(ca.ok());
    const QSslConfiguration tls = ca.serverTls(TestCa::Name::MapTiles);
    LoopbackServer tiles(LoopbackServer::Mode::Answer, tls);
    tiles.setAnswer(200, tilePng());
    tiles.setContentType("image/png");
    // Before the engine starts; the popup adds its own flags to these.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "\"--host-resolver-rules=MAP tile.openstreetmap.org 127.0.0.1:" +
                QByteArray::number(tiles.port()) +
                "\" --ignore-certificate-errors-spki-list=" + keyHash(tls));

    resources::setRoot(ZV_SOURCE_DIR);
    QtPlatform platform({.windowSize = QSize(320, 480)},
                        std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts"));
    platform.start();
    platform.webPopup().show("mapGeoLocated.html",
                             "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$A$",
                             Bounds::of(0, 0, 320, 480));
    QWebEngineView* view = nullptr;
    for (auto* v : platform.window().findChildren<QWebEngineView*>()) view = v;
    ASSERT_NE(view, nullptr);

    // The tiles around the place at zoom 15 come from the server.
    EXPECT_TRUE(testing::waitUntil(
        [&] {
            for (const QByteArray& request : tiles.requests()) {
                if (request.startsWith("GET /15/")) return true;
            }
            return false;
        },
        20000))
        << tiles.requests().size() << " requests, " << tiles.connections() << " connections";
    // The page drew them: every tile in view is loaded and decoded, and the offline note is gone.
    const char* allLoaded =
        "(function () {"
        "  var all = document.querySelectorAll('img.leaflet-tile');"
        "  return all.length > 0 && Array.prototype.every.call(all, function (tile) {"
        "    return tile.classList.contains('leaflet-tile-loaded') && tile.naturalWidth === 256;"
        "  });"
        "})()";
    EXPECT_TRUE(testing::waitUntil(
        [&] { return testing::evaluate(*view->page(), allLoaded).toBool(); }, 10000));
    EXPECT_EQ(testing::evaluate(*view->page(), "document.getElementById('offline').hidden"),
              QVariant(true));
    // A loaded tile shows at a spot away from the marker and the attribution.
    EXPECT_EQ(testing::evaluate(*view->page(),
                                "Array.prototype.some.call("
                                "  document.querySelectorAll('img.leaflet-tile-loaded'),"
                                "  function (tile) {"
                                "    var box = tile.getBoundingClientRect();"
                                "    return getComputedStyle(tile).visibility === 'visible' &&"
                                "        box.left <= 20 && 20 < box.right && box.top <= 60 &&"
                                "        60 < box.bottom;"
                                "  })"),
              QVariant(true));
    platform.webPopup().close();
}

}  // namespace
}  // namespace zv::engine::qt
