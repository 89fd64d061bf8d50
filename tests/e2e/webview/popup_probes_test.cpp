// Pages of the tests' own that try to get past the web popup's bounds: leaving for the system's
// browser without a click, sending UDP with WebRTC, running a script from a data: address. Each
// attempt must come to nothing, while a real click on a link still opens the browser.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "qt_wait.h"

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

class PopupProbes : public ::testing::Test {
  protected:
    void SetUp() override {
        resources::setRoot(ZV_SOURCE_DIR "/tests/e2e/webview");
        QDesktopServices::setUrlHandler("https", &browser, "open");
        ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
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

    BrowserRecorder browser;
    QUdpSocket udp;
    QtPlatform platform{{.windowSize = QSize(320, 480)},
                        std::make_shared<QtFontEngine>(ZV_SOURCE_DIR "/assets/fonts")};
};

TEST_F(PopupProbes, NoWayPastTheBoundsWithoutAClick) {
    struct Probe {
        const char* name;
        std::string page, query;
        QString title;  // the page's report once its attempt is over
    };
    const std::string port = std::to_string(udp.localPort());
    for (const auto& probe : {
             Probe{"location.href", "navigationProbe.html", "href", "tried"},
             Probe{"open(url, '_self')", "navigationProbe.html", "self", "tried"},
             Probe{"WebRTC", "rtcProbe.html", port, "no connection"},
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
        EXPECT_FALSE(udp.hasPendingDatagrams()) << probe.name;
        EXPECT_TRUE(view->url().fileName() == QString::fromStdString(probe.page)) << probe.name;
        browser.opened.clear();
        while (udp.hasPendingDatagrams()) udp.receiveDatagram();
        platform.webPopup().close();
    }
}

TEST_F(PopupProbes, AClickOnALinkOpensItInTheBrowserOnce) {
    QWebEngineView* view = show("navigationProbe.html", "none");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return view->title() == "tried"; }, 20000));
    ASSERT_NE(view->focusProxy(), nullptr);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(testing::waitUntil([&] { return !browser.opened.empty(); }, 10000));
    testing::waitUntil([] { return false; }, 500);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl("https://probe.example/clicked"));
    platform.webPopup().close();
}

}  // namespace
}  // namespace zv::engine::qt

#include "popup_probes_test.moc"
