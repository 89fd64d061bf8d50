#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/qt/platform/activity_spinner.h"
#include "engine/qt/platform/content_view.h"
#include "engine/qt/platform/mail_link.h"
#include "engine/qt/platform/native_text_inputs.h"
#include "engine/qt/platform/qt_alerts.h"
#include "engine/qt/platform/qt_http.h"
#include "engine/qt/platform/qt_location.h"
#include "engine/qt/platform/qt_web_popup.h"

namespace zv::engine::qt {

class QtFontEngine;

struct QtPlatformOptions {
    std::string platformName = "Android";  // or "iPhone OS"
    HttpOptions http;
    LocationOptions location;
    QSize windowSize;  // empty: twice the content size where the screen allows
};

// The app's platform on Qt 6 (needs a QApplication): one window that shows the content area
// letterboxed, a loop with a monotonic clock that steps frames (at most 30 a second) only while
// something moves, and the services. The loop is one single-shot precise timer, armed after every
// frame and every event for the time the engine (or the spinner) next needs a frame: a still
// screen arms nothing, so the app sleeps until the user or the network wakes it.
class QtPlatform : public Platform {
  public:
    QtPlatform(QtPlatformOptions options, std::shared_ptr<QtFontEngine> fonts);
    ~QtPlatform() override;

    Engine& engine() { return *engine_; }
    ContentView& window() { return *view_; }
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    // Shows the window and steps the first frame.
    void start();
    // Runs after every frame the loop stepped, with the number of frames so far.
    void setFrameListener(std::function<void(long frame)> fn) { frameListener_ = std::move(fn); }
    // The frames stepped so far.
    long framesStepped() const { return frames_; }
    // When the loop wakes next, on the clock of now(); nothing while the screen is still.
    std::optional<double> nextWake() const { return wakeAt_; }

    Alerts& alerts() override { return alerts_; }
    ActivityIndicator& activityIndicator() override { return *spinner_; }
    Http& http() override { return http_; }
    Location& location() override { return location_; }
    WebPopup& webPopup() override { return popup_; }
    MailComposer& mail() override { return mail_; }
    NativeWidgets& widgets() override { return textInputs_; }
    std::string platformName() const override { return options_.platformName; }
    // Fixed from the window's first size: a resized window letterboxes the same screen.
    ContentMetrics metrics() const override { return view_->metrics(); }
    // The window as it is now, so that a touch meets the pixels the painting covers.
    PixelGrid pixels() const override;

    QtHttp& httpClient() { return http_; }
    QtWebPopup& webPopupView() { return popup_; }
    NativeTextInputs& textInputs() { return textInputs_; }

    // Steps one frame: the engine, then the native views follow it, then a paint if needed.
    void tick();

  private:
    void deliver(std::function<void()> fn);
    // Runs one engine event, then the reports that arrived during it, each as an event of its own;
    // then the window shows what they changed and the loop is armed anew.
    void runEvent(const std::function<void()>& event);
    // The native views follow the display tree, the spinner turns, and the window repaints if the
    // tree changed.
    void present();
    // The text fields and the web view follow the display tree and the window's shape, shown
    // only where the stage shows.
    void placeNativeViews(const Letterbox& box);
    // When the next frame is needed: the engine's answer, or the spinner's next turn.
    std::optional<double> frameNeededAt() const;
    // Arms the loop's timer for the next needed frame, or stops it.
    void schedule();
    // The timer fired: steps a frame if one is due by now, else arms again.
    void wake();
    static QSize defaultWindowSize();

    QtPlatformOptions options_;
    std::shared_ptr<QtFontEngine> fonts_;
    QElapsedTimer clock_;
    // The window owns every native child; the services below are destroyed before it.
    std::unique_ptr<ContentView> view_;
    QtAlerts alerts_;
    std::unique_ptr<ActivitySpinner> spinner_;
    QtHttp http_;
    QtLocation location_;
    QtWebPopup popup_;
    DesktopMail mail_;
    NativeTextInputs textInputs_;
    std::unique_ptr<Engine> engine_;
    // Destroyed first: no frame runs once the engine begins to go.
    QTimer loop_;
    std::optional<double> wakeAt_;
    double lastFrame_ = 0;
    std::function<void(long)> frameListener_;
    long frames_ = 0;
    int depth_ = 0;
    std::deque<std::function<void()>> deferred_;
};

}  // namespace zv::engine::qt
