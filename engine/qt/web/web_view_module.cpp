#include "engine/qt/web/web_view_module.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "engine/qt/platform/web_page_policy.h"

namespace {

using zv::engine::qt::ResourceKind;
using zv::engine::qt::WebPagePolicy;

// How long after a click on the view a link may still take the user to the browser: the page
// turns the click into a navigation in a few milliseconds, a loaded machine may take longer.
constexpr qint64 kClickLeadsWithinMs = 2000;

// WebRTC would let a page send UDP to any host and port, past the request filter: the engine
// gets no UDP of its own for it, and the page no WebRTC objects. Set before the engine starts,
// which reads it once.
void turnWebRtcOff() {
    static const bool done = [] {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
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

QWebEngineScript withoutWebRtc() {
    return firstInEveryDocument(
        "withoutWebRtc",
        QStringLiteral(
            "['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', "
            "'RTCSessionDescription', 'RTCIceCandidate', 'RTCRtpSender', 'RTCRtpReceiver', "
            "'RTCRtpTransceiver'].forEach(function (name) {"
            "  try { delete window[name]; } catch (e) {}"
            "  try { Object.defineProperty(window, name, { value: undefined }); } catch (e) {}"
            "});"));
}

// The request filter never sees data: addresses, which the engine decodes itself: a content
// policy in the document's head keeps them to images and styles, everything else stays as the
// filter decides. The document is still empty when this runs; the policy goes in as soon as the
// parser made the root element, and before it runs the page's first script, since the parser
// takes the pending observers first.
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
            "style-src file: https: data: 'unsafe-inline'\";"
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

// Notes the user's clicks on the view: the widget that takes its input comes and goes with the
// page's renderer, so every child the view gets is watched.
class ClickWatch : public QObject {
  public:
    explicit ClickWatch(QWidget* view) : QObject(view) {
        view->installEventFilter(this);
        for (auto* child : view->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    // Whether a click came a moment ago; a click leads to one address at most.
    bool takeClick() {
        const bool recent = lastClick_.isValid() && lastClick_.elapsed() <= kClickLeadsWithinMs;
        lastClick_.invalidate();
        return recent;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ChildAdded:
                if (auto* child = static_cast<QChildEvent*>(event)->child();
                    child && child->isWidgetType()) {
                    child->installEventFilter(this);
                }
                break;
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    lastClick_.start();
                break;
            case QEvent::TouchEnd:
                lastClick_.start();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QElapsedTimer lastClick_;
};

class PopupPage : public QWebEnginePage {
  public:
    PopupPage(QWebEngineProfile* profile, QObject* view, ClickWatch* clicks)
        : QWebEnginePage(profile), view_(view), clicks_(clicks) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isMainFrame && zv::engine::qt::mayShowInPopup(policyOf(view_), url)) return true;
        // A link the user follows leaves the app for the system's browser; redirects, frames and
        // a script's navigations go nowhere. The engine reports a script's change of address as
        // a link too: only one that follows a click on the view is the user's.
        if (type == NavigationTypeLinkClicked && zv::engine::qt::mayOpenOutside(url) && clicks_ &&
            clicks_->takeClick()) {
            QDesktopServices::openUrl(url);
        }
        return false;
    }
    // No new windows: a link aimed at one does nothing.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
    QPointer<QObject> view_;
    QPointer<ClickWatch> clicks_;
};

class PopupView : public QWebEngineView {
  public:
    explicit PopupView(QWidget* parent)
        : QWebEngineView(parent),
          profile_(new QWebEngineProfile(this)),  // off the record: nothing kept on disk
          interceptor_(this),
          clicks_(new ClickWatch(this)) {
        profile_->setUrlRequestInterceptor(&interceptor_);
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->scripts()->insert(withoutWebRtc());
        profile_->scripts()->insert(dataOnlyForImagesAndStyles());
        page_ = new PopupPage(profile_, this, clicks_);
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
    ClickWatch* clicks_;  // a child of the view
    PopupPage* page_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* zv_make_web_view(QWidget* parent) {
    turnWebRtcOff();
    auto* view = new PopupView(parent);  // owned by the caller, which holds it uniquely
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}
