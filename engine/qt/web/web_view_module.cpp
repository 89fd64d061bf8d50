#include "engine/qt/web/web_view_module.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "engine/qt/platform/web_page_policy.h"
#include "engine/qt/web/clicked_link_script.h"

namespace {

using zv::engine::qt::ResourceKind;
using zv::engine::qt::WebPagePolicy;

// The engine's network reaches the tile host alone, whatever a frame's document does: everything
// else goes to a proxy that accepts nothing, loopback too (which the engine otherwise never sends
// to a proxy). WebRTC sends through the proxy only, so neither its UDP nor TURN over TCP leaves;
// WebTransport would open QUIC sessions past the proxy, so no frame gets it at all. Set before the
// engine starts, which reads them once, for every view.
void lockTheNetwork(const char* httpsHost) {
    static const bool done = [httpsHost] {
        // A port bound and never listened on refuses every connection, and no other program can
        // take it while the app lives. Should none be free, the reserved port 1 stands in.
        auto* closed = new QTcpSocket(QCoreApplication::instance());  // the application's
        const bool bound =
            closed->bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
        const quint16 port = bound ? closed->localPort() : 1;
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += " --proxy-server=127.0.0.1:" + QByteArray::number(port);
        flags += " --proxy-bypass-list=" + QByteArray(httpsHost) + ":443;<-loopback>";
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        flags += " --disable-blink-features=WebTransport";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
        return true;
    }();
    (void)done;
}

// A script that runs first in every document and frame of the popup's pages.
QWebEngineScript firstInEveryDocument(const QString& name, const QString& source) {
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(source);
    return script;
}

// Where the page learns which link the person clicked, for the popup's main frame only.
QWebEngineScript clickedLinks() {
    QWebEngineScript script;
    script.setName("clickedLinks");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(zv::engine::qt::clickedLinkScript());
    return script;
}

// The request filter never sees data: addresses, which the engine decodes itself: a content
// policy in the document's head keeps them to images and styles, everything else stays as the
// filter decides. The page's scripts connect nowhere (the map's tiles are images): the engine
// refuses fetch, XHR, WebSocket, EventSource and WebTransport alike, in about:blank frames too,
// which take their creator's policy. The document is still empty when this runs; the policy goes
// in as soon as the parser made the root element, and before it runs the page's first script,
// since the parser takes the pending observers first.
QWebEngineScript dataOnlyForImagesAndStyles() {
    return firstInEveryDocument(
        "dataOnlyForImagesAndStyles",
        QStringLiteral(
            "(function () {"
            "  function addPolicy(root) {"
            "    var head = document.createElement('head');"
            "    var policy = document.createElement('meta');"
            "    policy.httpEquiv = 'Content-Security-Policy';"
            "    policy.content = \"default-src file: https: about: blob: 'unsafe-inline' "
            "'unsafe-eval'; img-src file: https: blob: data:; "
            "style-src file: https: data: 'unsafe-inline'; connect-src 'none'\";"
            "    head.appendChild(policy);"
            "    root.insertBefore(head, root.firstChild);"
            "  }"
            "  if (document.documentElement) return addPolicy(document.documentElement);"
            "  var watch = new MutationObserver(function () {"
            "    if (!document.documentElement) return;"
            "    watch.disconnect();"
            "    addPolicy(document.documentElement);"
            "  });"
            "  watch.observe(document, { childList: true });"
            "})();"));
}

// The policy as the popup set it on the view, read anew for each request.
WebPagePolicy policyOf(const QObject* view) {
    if (!view) return {};
    return {view->property("pageFile").toString(), view->property("filesDir").toString(),
            view->property("httpsHost").toString()};
}

ResourceKind kindOf(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            return ResourceKind::Image;
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
            return ResourceKind::Style;
        default:
            return ResourceKind::Other;
    }
}

class Interceptor : public QWebEngineUrlRequestInterceptor {
  public:
    explicit Interceptor(QObject* view) : view_(view) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!zv::engine::qt::mayLoad(policyOf(view_), info.requestUrl(),
                                     kindOf(info.resourceType()))) {
            info.block(true);
        }
    }

  private:
    QPointer<QObject> view_;
};

class PopupPage : public QWebEnginePage {
  public:
    PopupPage(QWebEngineProfile* profile, QObject* view) : QWebEnginePage(profile), view_(view) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && zv::engine::qt::mayShowInPopup(policyOf(view_), url)) return true;
        // A link the user follows leaves the app for the system's browser; redirects, frames and
        // a script's navigations go nowhere. The engine reports a script's change of address as
        // a link too: only the address of the link that the person clicked is theirs.
        if (type == NavigationTypeLinkClicked && zv::engine::qt::mayOpenOutside(url))
            openIfClicked(url);
        return false;
    }
    // No new windows: a link aimed at one does nothing.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
    // The page answers after the navigation was refused; the browser opens then.
    void openIfClicked(const QUrl& url) {
        const QByteArray argument = QJsonDocument(QJsonArray{url.toString(QUrl::FullyEncoded)})
                                        .toJson(QJsonDocument::Compact);
        runJavaScript(QStringLiteral("takeClickedLink(%1[0])").arg(QString::fromUtf8(argument)),
                      QWebEngineScript::ApplicationWorld, [url](const QVariant& taken) {
                          if (taken.toBool()) QDesktopServices::openUrl(url);
                      });
    }

    QPointer<QObject> view_;
};

class PopupView : public QWebEngineView {
  public:
    explicit PopupView(QWidget* parent)
        : QWebEngineView(parent),
          profile_(new QWebEngineProfile(this)),  // off the record: nothing kept on disk
          interceptor_(this) {
        profile_->setUrlRequestInterceptor(&interceptor_);
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->scripts()->insert(dataOnlyForImagesAndStyles());
        profile_->scripts()->insert(clickedLinks());
        page_ = new PopupPage(profile_, this);
        auto* settings = page_->settings();
        // The page's own files and the tiles pass; the interceptor stops everything else.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        page_->setBackgroundColor(Qt::transparent);
        setPage(page_);
    }
    ~PopupView() override {
        // The page goes before its profile, as the web engine requires.
        delete page_;
        delete profile_;
    }

  private:
    QWebEngineProfile* profile_;
    Interceptor interceptor_;
    PopupPage* page_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* zv_make_web_view(QWidget* parent, const char* httpsHost) {
    lockTheNetwork(httpsHost);
    auto* view = new PopupView(parent);  // owned by the caller, which holds it uniquely
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}
