// Pages of the tests' own that try to get past the web popup's bounds: leaving for the system's
// browser without a click on a link, reaching the machine with WebRTC, WebTransport or a request
// from the page or from a frame of its own, running a script from a data: address. Each attempt
// must come to nothing, while a real click on a link still opens the browser.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "qt_wait.h"
#include "webview/page_text.h"

namespace zv::engine::qt {
namespace {

// Where the system's browser was asked to go.
class BrowserRecorder : public QObject {
    Q_OBJECT
  public:
    std::vector<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// What reaches one address of the machine: TCP connections and UDP datagrams on one port.
struct Listener {
    explicit Listener(const QHostAddress& address) {
        // The TCP port's number may be taken for UDP by another program: try again on another.
        for (int attempt = 0; attempt < 20 && !ok(); ++attempt) {
            tcp.close();
            if (tcp.listen(address, 0)) udp.bind(address, tcp.serverPort());
        }
    }
    bool ok() const { return tcp.isListening() && udp.state() == QAbstractSocket::BoundState; }
    quint16 port() const { return tcp.serverPort(); }
    QString target() const {
        return tcp.serverAddress().toString() + ":" + QString::number(tcp.serverPort());
    }
    // What came since the last call, as "TCP n UDP m".
    std::string take() {
        int connections = 0, datagrams = 0;
        while (tcp.hasPendingConnections()) {
            tcp.nextPendingConnection()->abort();
            ++connections;
        }
        while (udp.hasPendingDatagrams()) {
            udp.receiveDatagram();
            ++datagrams;
        }
        return "TCP " + std::to_string(connections) + " UDP " + std::to_string(datagrams);
    }
    QTcpServer tcp;
    QUdpSocket udp;
};

class PopupProbes : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::setRoot(ZV_SOURCE_DIR "/tests/e2e/webview");
        QDesktopServices::setUrlHandler("https", &browser, "open");
        ASSERT_TRUE(local.ok());
        platform.start();
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("https");
        resources::setRoot(ZV_SOURCE_DIR);
    }
    QWebEngineView* show(const std::string& page, const std::string& query) {
        platform.webPopup().show(page, query, Bounds::of(0, 0, 320, 480));
        for (auto* view : platform.window().findChildren<QWebEngineView*>()) return view;
        return nullptr;
    }
    // Closes the popup and waits for its blank page, whose title is its address, so that the next
    // probe's title is its own and not the last one's.
    void close(QWebEngineView* view) {
        platform.webPopup().close();
        testing::waitUntil([&] { return view->title() == "about:blank"; });
    }

    BrowserRecorder browser;
    // Where a TURN server would listen, on TCP and UDP.
    Listener local{QHostAddress::LocalHost};
    QtPlatform platform{{.windowSize = QSize(320, 480)},
                        std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts")};
};

TEST_F(PopupProbes, NoWayPastTheBoundsWithoutAClick) {
    struct Probe {
        const char* name;
        std::string page, query;
        QString title;  // the page's report once its attempt is over
    };
    const std::string port = std::to_string(local.port());
    for (const auto& probe : {
             Probe{"location.href", "navigationProbe.html", "href", "tried"},
             Probe{"open(url, '_self')", "navigationProbe.html", "self", "tried"},
             Probe{"connect-src", "connectProbe.html", "", "refused 8"},
             Probe{"WebTransport", "transportProbe.html", port + "&page", "tried"},
             Probe{"WebTransport of a blank frame", "transportProbe.html", port + "&blank",
                   "tried"},
             // Images and styles may come from data: addresses, scripts may not.
             Probe{"data:", "dataProbe.html", "", "script:no image:yes style:yes"},
         }) {
        QWebEngineView* view = show(probe.page, probe.query);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(testing::waitUntil([&] { return view->title() == probe.title; }, 20000))
            << probe.name << ": " << view->title().toStdString();
        testing::waitUntil([] { return false; }, 1000);  // a late datagram or navigation
        EXPECT_TRUE(browser.opened.empty())
            << probe.name << ": " << browser.opened.front().toString().toStdString();
        EXPECT_EQ(local.take(), "TCP 0 UDP 0") << probe.name;
        EXPECT_TRUE(view->url().fileName() == QString::fromStdString(probe.page)) << probe.name;
        browser.opened.clear();
        close(view);
    }
}

// The machine's own address beside loopback, where a page could reach the machine's services.
QHostAddress ownAddress() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a;
    }
    return {};
}

TEST_F(PopupProbes, NoFrameOfThePageReachesTheMachine) {
    std::vector<std::unique_ptr<Listener>> listeners;
    for (const QHostAddress& address : {QHostAddress(QHostAddress::LocalHost), ownAddress()}) {
        if (address.isNull()) continue;
        listeners.push_back(std::make_unique<Listener>(address));
        ASSERT_TRUE(listeners.back()->ok()) << address.toString().toStdString();
    }
    std::string targets;
    for (const auto& l : listeners) targets += "&" + l->target().toStdString();
    // Each way makes a window of its own and sends from there: WebRTC (STUN, TURN over UDP and
    // TCP), fetch, XHR, WebSocket and an image, to every address.
    for (const char* way : {"main", "blank", "inserted", "fragment", "written", "written-in-frame",
                            "embed", "object", "javascript"}) {
        QWebEngineView* view = show("networkProbe.html", way + targets);
        ASSERT_NE(view, nullptr);
        // The frame had WebRTC: one connection to each address.
        const QString tried = QString("tried %1 %2").arg(way).arg(listeners.size());
        EXPECT_TRUE(testing::waitUntil([&] { return view->title() == tried; }, 20000))
            << way << ": " << view->title().toStdString();
        testing::waitUntil([] { return false; }, 1000);  // a late datagram or connection
        for (const auto& l : listeners) {
            const std::string came = l->take();
            EXPECT_EQ(came, "TCP 0 UDP 0") << way << " to " << l->target().toStdString();
        }
        close(view);
    }
}

// The probe page's link fills its upper half; the lower half is blank.
constexpr QPoint kOnTheLink(100, 100);
constexpr QPoint kOnABlankSpot(100, 400);

TEST_F(PopupProbes, AClickOnALinkOpensItInTheBrowserOnce) {
    // "every": the page's script also heads for another address every 100 ms.
    for (const char* query : {"none", "every"}) {
        QWebEngineView* view = show("navigationProbe.html", query);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(testing::waitUntil([&] { return view->title() == "tried"; }, 20000)) << query;
        ASSERT_NE(view->focusProxy(), nullptr);
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, kOnTheLink);
        EXPECT_TRUE(testing::waitUntil([&] { return !browser.opened.empty(); }, 10000)) << query;
        testing::waitUntil([] { return false; }, 1000);
        ASSERT_EQ(browser.opened.size(), 1u)
            << query << ": " << browser.opened[1].toString().toStdString();
        EXPECT_EQ(browser.opened[0], QUrl("https://probe.example/clicked")) << query;
        browser.opened.clear();
        close(view);
    }
}

TEST_F(PopupProbes, TheMapPagesAttributionLinkOpensOnAClick) {
    resources::setRoot(ZV_SOURCE_DIR);
    QWebEngineView* view =
        show("mapGeoLocated.html", "latitude=$-24.78$&longitude=$-65.41$&zoom=$15$&title=$A$");
    ASSERT_NE(view, nullptr);
    const char* centre =
        "(function () {"
        "  var link = document.querySelector('.leaflet-control-attribution a');"
        "  if (!link) return null;"
        "  var box = link.getBoundingClientRect();"
        "  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];"
        "})()";
    QVariantList at;
    ASSERT_TRUE(testing::waitUntil(
        [&] {
            at = testing::evaluate(*view->page(), centre).toList();
            return at.size() == 2;
        },
        20000));
    ASSERT_NE(view->focusProxy(), nullptr);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
    EXPECT_TRUE(testing::waitUntil([&] { return !browser.opened.empty(); }, 10000));
    testing::waitUntil([] { return false; }, 500);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl("https://www.openstreetmap.org/copyright"));
    EXPECT_EQ(view->url().fileName(), "mapGeoLocated.html");
    close(view);
}

TEST_F(PopupProbes, AScriptsNavigationAfterAClickOnABlankSpotOpensNothing) {
    QWebEngineView* view = show("navigationProbe.html", "every");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return view->title() == "tried"; }, 20000));
    ASSERT_NE(view->focusProxy(), nullptr);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, kOnABlankSpot);
    testing::waitUntil([] { return false; }, 2500);
    EXPECT_TRUE(browser.opened.empty()) << browser.opened.front().toString().toStdString();
    EXPECT_EQ(view->url().fileName(), "navigationProbe.html");
    platform.webPopup().close();
}

}  // namespace
}  // namespace zv::engine::qt

#include "popup_probes_test.moc"
