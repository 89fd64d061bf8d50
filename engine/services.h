#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/whole_pixels.h"

namespace zv::engine {

class TextInput;

// A native alert: a title, a message and its buttons. It never stops the loop; onButton, when
// given, runs with the index of the button that closed it.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onButton;
};

class Alerts {
  public:
    virtual ~Alerts() = default;
    virtual void show(const Alert& alert) = 0;
};

// A spinner over everything; it does not block touches.
class ActivityIndicator {
  public:
    virtual ~ActivityIndicator() = default;
    virtual void setActive(bool active) = 0;
    virtual bool active() const = 0;
};

struct HttpResponse {
    // The request failed in transport (no answer, time-out, TLS failure, an answer too long to
    // read).
    bool isError = false;
    std::string text;  // the answer's body, whatever the status code
    int status = 0;
};

using RequestId = std::uint64_t;

// HTTP GET. The completion runs on the loop's thread, once, unless the request was cancelled.
// A platform time-out ends a request that never answers with a transport error, and so does the
// platform's bound on the length of an answer.
class Http {
  public:
    virtual ~Http() = default;
    virtual RequestId get(const std::string& url,
                          std::function<void(const HttpResponse&)> completion) = 0;
    virtual void cancel(RequestId id) = 0;
};

struct LocationEvent {
    bool isError = false;
    double latitude = 0;
    double longitude = 0;
    std::string errorCode;
    std::string errorMessage;
};

using LocationListenerId = std::uint64_t;

// Position reports while at least one listener is registered. A platform time-out reports an error
// when no position comes.
class Location {
  public:
    virtual ~Location() = default;
    virtual LocationListenerId addListener(std::function<void(const LocationEvent&)> listener) = 0;
    virtual void removeListener(LocationListenerId id) = 0;
};

// A page of the app's resources with a query, over a rectangle of the content area, without a
// background of its own, above all display objects. One at a time: showing replaces it.
class WebPopup {
  public:
    virtual ~WebPopup() = default;
    virtual void show(const std::string& page, const std::string& query, Bounds contentRect) = 0;
    virtual void close() = 0;  // nothing happens when none is open
};

struct MailDraft {
    std::vector<std::string> to;
    std::string subject;
    std::string body;  // plain text
};

class MailComposer {
  public:
    virtual ~MailComposer() = default;
    virtual void compose(const MailDraft& draft) = 0;
};

// The native widgets behind TextInput objects, and the keyboard focus.
class NativeWidgets {
  public:
    virtual ~NativeWidgets() = default;
    virtual void attach(const std::shared_ptr<TextInput>& input) = 0;
    virtual void setKeyboardFocus(const std::shared_ptr<TextInput>& input) = 0;  // nullptr clears
};

// The logical content area and where the visible screen lies in it.
struct ContentMetrics {
    double contentWidth = 320;
    double contentHeight = 480;
    double screenX = 0;  // 0, or negative where letterbox bands widen the visible area
    double screenY = 0;
    double contentScale = 1;  // device pixels per content point
    double screenWidth() const { return contentWidth - 2 * screenX; }
    double screenHeight() const { return contentHeight - 2 * screenY; }
    // The visible screen in content points: nothing outside it is seen or touched.
    Bounds visibleScreen() const {
        return Bounds::of(screenX, screenY, screenX + screenWidth(), screenY + screenHeight());
    }
};

// Everything the app asks of the device.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual Alerts& alerts() = 0;
    virtual ActivityIndicator& activityIndicator() = 0;
    virtual Http& http() = 0;
    virtual Location& location() = 0;
    virtual WebPopup& webPopup() = 0;
    virtual MailComposer& mail() = 0;
    virtual NativeWidgets& widgets() = 0;
    // "Android" or "iPhone OS".
    virtual std::string platformName() const = 0;
    virtual ContentMetrics metrics() const = 0;
    // Where the content lies on the window's pixels now; a window of the screen's own shape
    // unless the platform says otherwise.
    virtual PixelGrid pixels() const {
        const ContentMetrics m = metrics();
        return {m.contentScale, {-m.screenX * m.contentScale, -m.screenY * m.contentScale}};
    }
};

}  // namespace zv::engine
