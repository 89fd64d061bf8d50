#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/alert_queue.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/testing/shown_texts.h"
#include "engine/text.h"
#include "engine/text_input.h"

namespace zv::engine::testing {

struct HeadlessOptions {
    std::string platformName = "Android";
    ContentMetrics metrics;
    // The window's pixels, for a window that no longer has the screen's own shape.
    std::optional<PixelGrid> pixels;
};

// The platform for tests. The test drives the clock (advance, frames), injects touches and keys,
// answers HTTP requests in any order (or never), delivers positions, types into text fields, and
// reads what was shown, sent and opened.
class HeadlessPlatform : public Platform {
  public:
    struct Request {
        RequestId id;
        std::string url;
        bool answered = false;
        bool cancelled = false;
        std::function<void(const HttpResponse&)> completion;
    };
    struct Popup {
        std::string page, query;
        Bounds rect;
    };

    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform() override;

    Engine& engine() { return *engine_; }

    // Clock: frames fall every 1000/30 ms; events happen at the current time.
    double now() const { return now_; }
    void advance(double ms);
    void frames(int n);
    // The frames so far that the engine needed (Engine::nextFrameTime had fallen due), as the Qt
    // platform steps them. Every frame still runs here, so that tests see the clock as before.
    long framesStepped() const { return framesStepped_; }

    // Touch and keys.
    bool touch(TouchPhase phase, double x, double y);
    // Began and Ended at one point, a frame apart.
    bool tap(double x, double y);
    // Began at from, `steps` moves one frame apart to `to`, then Ended there.
    void drag(Point from, Point to, int steps);
    bool key(const std::string& name, KeyPhase phase);

    // HTTP: every request sent, in order.
    const std::vector<Request>& requests() const { return requests_; }
    std::vector<const Request*> pendingRequests() const;
    const Request* lastRequest() const { return requests_.empty() ? nullptr : &requests_.back(); }
    // Answers request `index` (0-based in requests()) with a text, or with a transport error.
    void respond(std::size_t index, std::string text, int status = 200);
    void failRequest(std::size_t index);
    void respondLast(std::string text) { respond(requests_.size() - 1, std::move(text)); }

    // Location.
    std::size_t locationListenerCount() const;
    void deliverPosition(double latitude, double longitude);
    void deliverLocationError(std::string code, std::string message);

    // What the app showed. Every alert the app asked for, in order; they open one at a time.
    std::vector<Alert> alertsShown;
    std::vector<MailDraft> mailsComposed;
    std::optional<Popup> popup;  // the open web popup
    int popupsOpened = 0;
    bool indicatorOn() const { return indicator_; }
    int indicatorChanges() const { return indicatorChanges_; }
    // The alert open now (nullptr: none), and how many wait behind it.
    const Alert* openAlert() const { return alerts_.queue.open(); }
    std::size_t alertsWaiting() const { return alerts_.queue.waiting(); }
    // Closes the open alert with one of its buttons; its handler runs, then the next one opens.
    void pressAlertButton(int button = 0);

    // Native text fields.
    std::vector<std::shared_ptr<TextInput>> textInputs() const;
    void type(const std::shared_ptr<TextInput>& input, const std::string& text);
    void submit(const std::shared_ptr<TextInput>& input);
    std::shared_ptr<TextInput> keyboardFocus() const { return focus_.lock(); }

    using ShownText = testing::ShownText;
    // The one-line texts on show, front-most last: the part of each inside every clipping group
    // above it; a text clipped away entirely is not on show.
    std::vector<ShownText> shownTexts() const;
    // Every text where it is laid out, clipped away or not: for tests of placement.
    std::vector<ShownText> laidOutTexts() const;
    // True when a text on show reads exactly this.
    bool showsText(const std::string& text) const;
    std::optional<Bounds> boundsOfText(const std::string& text) const;
    std::optional<Bounds> boundsOfLaidOutText(const std::string& text) const;

    // Platform
    Alerts& alerts() override { return alerts_; }
    ActivityIndicator& activityIndicator() override { return indicatorSvc_; }
    Http& http() override { return http_; }
    Location& location() override { return location_; }
    WebPopup& webPopup() override { return popupSvc_; }
    MailComposer& mail() override { return mail_; }
    NativeWidgets& widgets() override { return widgets_; }
    std::string platformName() const override { return options_.platformName; }
    ContentMetrics metrics() const override { return options_.metrics; }
    PixelGrid pixels() const override {
        return options_.pixels ? *options_.pixels : Platform::pixels();
    }

  private:
    struct AlertsImpl : Alerts {
        HeadlessPlatform& p;
        AlertQueue::Closed closeOpen;
        AlertQueue queue{
            [this](const Alert&, AlertQueue::Closed closed) { closeOpen = std::move(closed); }};
        explicit AlertsImpl(HeadlessPlatform& p) : p(p) {}
        void show(const Alert& a) override {
            p.alertsShown.push_back(a);
            queue.show(a);
        }
    };
    struct IndicatorImpl : ActivityIndicator {
        HeadlessPlatform& p;
        explicit IndicatorImpl(HeadlessPlatform& p) : p(p) {}
        void setActive(bool on) override {
            if (p.indicator_ != on) ++p.indicatorChanges_;
            p.indicator_ = on;
        }
        bool active() const override { return p.indicator_; }
    };
    struct HttpImpl : Http {
        HeadlessPlatform& p;
        explicit HttpImpl(HeadlessPlatform& p) : p(p) {}
        RequestId get(const std::string& url, std::function<void(const HttpResponse&)> c) override;
        void cancel(RequestId id) override;
    };
    struct LocationImpl : Location {
        HeadlessPlatform& p;
        explicit LocationImpl(HeadlessPlatform& p) : p(p) {}
        LocationListenerId addListener(std::function<void(const LocationEvent&)> l) override;
        void removeListener(LocationListenerId id) override;
    };
    struct PopupImpl : WebPopup {
        HeadlessPlatform& p;
        explicit PopupImpl(HeadlessPlatform& p) : p(p) {}
        void show(const std::string& page, const std::string& query, Bounds rect) override {
            p.popup = Popup{page, query, rect};
            ++p.popupsOpened;
        }
        void close() override { p.popup.reset(); }
    };
    struct MailImpl : MailComposer {
        HeadlessPlatform& p;
        explicit MailImpl(HeadlessPlatform& p) : p(p) {}
        void compose(const MailDraft& d) override { p.mailsComposed.push_back(d); }
    };
    struct WidgetsImpl : NativeWidgets {
        HeadlessPlatform& p;
        explicit WidgetsImpl(HeadlessPlatform& p) : p(p) {}
        void attach(const std::shared_ptr<TextInput>& input) override {
            p.inputs_.push_back(input);
        }
        void setKeyboardFocus(const std::shared_ptr<TextInput>& input) override {
            p.focus_ = input;
        }
    };

    void stepFrame();
    void answer(std::size_t index, const HttpResponse& response);
    void broadcastLocation(const LocationEvent& event);

    HeadlessOptions options_;
    double now_ = 0;
    long frameCount_ = 0;
    long framesStepped_ = 0;
    bool indicator_ = false;
    int indicatorChanges_ = 0;
    std::vector<Request> requests_;
    RequestId nextRequest_ = 1;
    std::vector<std::pair<LocationListenerId, std::function<void(const LocationEvent&)>>>
        locationListeners_;
    LocationListenerId nextLocation_ = 1;
    std::vector<std::weak_ptr<TextInput>> inputs_;
    std::weak_ptr<TextInput> focus_;
    AlertsImpl alerts_{*this};
    IndicatorImpl indicatorSvc_{*this};
    HttpImpl http_{*this};
    LocationImpl location_{*this};
    PopupImpl popupSvc_{*this};
    MailImpl mail_{*this};
    WidgetsImpl widgets_{*this};
    std::unique_ptr<Engine> engine_;
};

}  // namespace zv::engine::testing
