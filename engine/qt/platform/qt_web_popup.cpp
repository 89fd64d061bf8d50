#include "engine/qt/platform/qt_web_popup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <algorithm>
#include <cstdio>

#include "engine/qt/platform/web_page_address.h"
#include "engine/qt/platform/whole_pixels.h"
#include "engine/qt/web/web_view_module.h"
#include "engine/resources.h"

// Qt's setter of the context that every GL context shares with; QtGui exports it for its own
// modules (the web engine and Qt Quick use it) and has no public header for it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace zv::engine::qt {

namespace {
// What a page of the popup may load beside itself: the files of the assets' "map" folder (the
// map library) and, over HTTPS, the tiles of the map's tile server.
constexpr const char* kPageFilesFolder = "map";
constexpr const char* kTileHost = "tile.openstreetmap.org";
// The zoom factors the web view takes; it ignores any other.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 5;

// The web view draws with GL and needs the context that every GL context shares with, which Qt
// makes at start when Qt::AA_ShareOpenGLContexts is set before the application. Made here, before
// the web engine is loaded, the app pays for GL only once a page is shown. The attribute stays
// unset: set now, it only warns, and the web engine and the window's GL backing read the context.
void ensureSharedGlContext() {
    if (QOpenGLContext::globalShareContext()) return;
    static auto* context =
        std::make_unique<QOpenGLContext>().release();  // lives as long as the app
    context->create();
    qt_gl_set_global_share_context(context);
}

// The module's factory, loaded once; the web engine cannot be unloaded, so the library stays.
MakeWebView webViewFactory() {
    static MakeWebView factory = []() -> MakeWebView {
        ensureSharedGlContext();
        // The engine reports its GL set-up and its switches at every start, as information;
        // its warnings still show.
        QLoggingCategory::setFilterRules(
            QStringLiteral("qt.webenginecontext.debug=false\n"
                           "qt.webenginecontext.info=false"));
        const QString candidates[] = {
            QStringLiteral(ZV_WEB_VIEW_MODULE),
            QDir(QCoreApplication::applicationDirPath()).filePath(ZV_WEB_VIEW_MODULE_NAME),
        };
        for (const QString& file : candidates) {
            static auto* library = std::make_unique<QLibrary>().release();
            library->setFileName(file);
            if (auto f = reinterpret_cast<MakeWebView>(library->resolve(kMakeWebViewSymbol)))
                return f;
        }
        std::fprintf(stderr, "zelbor-vorivi: web view module not found (%s)\n", ZV_WEB_VIEW_MODULE);
        return nullptr;
    }();
    return factory;
}
}  // namespace

QtWebPopup::QtWebPopup(ContentView& window) : window_(&window) {}

QtWebPopup::~QtWebPopup() = default;

void QtWebPopup::show(const std::string& page, const std::string& query, Bounds contentRect) {
    if (!window_) return;
    const auto url = webPageAddress(resources::root(), page, query);
    // A page outside the resources is never shown; an open one closes as it would be replaced.
    if (!url) {
        close();
        return;
    }
    if (!view_) {
        const MakeWebView make = webViewFactory();
        if (!make) return;
        view_.reset(make(window_, kTileHost));
    }
    rect_ = contentRect;
    address_ = *url;
    open_ = true;
    view_->setProperty("pageFile", QFileInfo(address_.toLocalFile()).canonicalFilePath());
    view_->setProperty("filesDir", QFileInfo(QString::fromStdString(resources::root()) +
                                             "/assets/" + kPageFilesFolder)
                                       .canonicalFilePath());
    view_->setProperty("httpsHost", QString(kTileHost));
    // Loaded anew each time: nothing of an earlier opening survives.
    view_->setProperty("url", address_);
    sync(window_->letterbox(), window_->shownArea());
    view_->raise();
}

void QtWebPopup::close() {
    if (!open_) return;
    open_ = false;
    address_.clear();
    if (view_) {
        view_->hide();
        // Stops the page's scripts and loads until the next show.
        view_->setProperty("url", QUrl("about:blank"));
    }
}

void QtWebPopup::sync(const Letterbox& box, const QRectF& shown) {
    if (!open_ || !view_) return;
    const QRectF area = box.toWindow(rect_);
    const QRect r = area.toAlignedRect();
    if (view_->geometry() != r) view_->setGeometry(r);
    // One CSS pixel to a content point, as the app draws: the page's text is as large as the
    // app's and its layout in points the same at every scale.
    const double zoom = std::clamp(box.scale, kMinZoom, kMaxZoom);
    if (view_->property("zoomFactor").toDouble() != zoom) view_->setProperty("zoomFactor", zoom);
    // On whole pixels, as the painting cuts: a view that ends at the screen's edge is inside.
    const bool inside = wholePixels(shown).contains(wholePixels(area));
    if (view_->isHidden() == inside) view_->setVisible(inside);
}

}  // namespace zv::engine::qt
