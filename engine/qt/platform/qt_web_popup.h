#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <string>

#include "engine/qt/platform/content_view.h"
#include "engine/qt/platform/letterbox.h"
#include "engine/services.h"

namespace zv::engine::qt {

// A page of the resources in a web view over a rectangle of the content, without a background of
// its own, above the display tree. The web engine is loaded and the view made on the first show
// only, so the app pays nothing for it until a map opens.
class QtWebPopup : public WebPopup {
  public:
    explicit QtWebPopup(ContentView& window);
    ~QtWebPopup() override;

    void show(const std::string& page, const std::string& query, Bounds contentRect) override;
    void close() override;

    // Keeps the view over its rectangle when the window changes size, and shows it only while
    // it lies wholly inside `shown`, where the stage shows in the window: a GL view cannot be
    // cut to a part of itself.
    void sync(const Letterbox& box, const QRectF& shown);
    bool isOpen() const { return open_; }
    bool viewMade() const { return view_ != nullptr; }
    QUrl address() const { return address_; }

  private:
    QPointer<ContentView> window_;
    std::unique_ptr<QWidget> view_;  // a QWebEngineView from the web view module
    Bounds rect_;
    QUrl address_;
    bool open_ = false;
};

}  // namespace zv::engine::qt
