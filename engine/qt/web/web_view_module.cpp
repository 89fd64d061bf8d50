#include "engine/qt/web/web_view_module.h"

#include <QDesktopServices>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "engine/qt/platform/web_page_policy.h"

namespace {

using zv::engine::qt::WebPagePolicy;

// The policy as the popup set it on the view, read anew for each request.
WebPagePolicy policyOf(const QObject* view) {
    if (!view) return {};
    return {view->property("pageFile").toString(), view->property("filesDir").toString(),
            view->property("httpsHost").toString()};
}

class Interceptor : public QWebEngineUrlRequestInterceptor {
  public:
    explicit Interceptor(QObject* view) : view_(view) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!zv::engine::qt::mayLoad(policyOf(view_), info.requestUrl())) info.block(true);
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
        // A link the user follows leaves the app for the system's browser; redirects, script
        // navigations and frames go nowhere.
        if (type == NavigationTypeLinkClicked && zv::engine::qt::mayOpenOutside(url)) {
            QDesktopServices::openUrl(url);
        }
        return false;
    }
    // No new windows: a link aimed at one does nothing.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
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

extern "C" Q_DECL_EXPORT QWidget* zv_make_web_view(QWidget* parent) {
    auto* view = new PopupView(parent);  // owned by the caller, which holds it uniquely
    view->setAttribute(Qt::WA_TranslucentBackground);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}
