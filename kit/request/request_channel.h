#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "kit/xml/simplified_element.h"

namespace zv::kit {

// Where every request of the app goes: the base address (scheme and host, a setting), the
// services' path, the resource path and, when there is one, "?" and the query.
std::string serviceUrl(std::string_view baseAddress, std::string_view resourcePath,
                       std::string_view query = {});

// A code taken from an answer, or typed text, as one path segment: percent-encoded like a typed
// value, so neither can change what a request addresses. Ordinary codes come out unchanged, an
// empty one stays empty. "." and ".." give no segment: servers resolve them to the path itself or
// its parent, so the screen shows its own not-found alert instead of sending them.
std::optional<std::string> codeSegment(std::string_view code);

// The lookups of one record by its code: the services answer "OK" or "NO_ERROR" for a found record.
bool isFoundRecord(const SimplifiedElement& answer);

// Shows the app's one kind of alert: "Aviso", the message, one "OK" button.
void showNotice(engine::Engine& engine, const std::string& message);

inline constexpr const char* kConnectionError = "Error de Conexión";

// What a failed request (transport error, empty answer, no XML, a server error page) does.
enum class OnFailure {
    Alert,   // "Aviso" / "Error de Conexión" / "OK"
    Silent,  // no alert (the news request)
};

// A screen's one line to the registry web services. It follows the request convention: the
// activity indicator shows while a request is out, one request at a time (a second send is
// ignored), a transport error, an empty answer, one that does not parse, or a server error page
// (a 5xx status without a `resultado` element) ends in the connection alert, and otherwise the
// caller's handler judges the simplified answer. Cancelling (the screen's clean) drops the answer
// still out and switches the indicator off, so a late answer stores nothing and switches no screen.
class RequestChannel {
  public:
    using AnswerHandler = std::function<void(const SimplifiedElement& answer)>;

    RequestChannel(engine::Engine& engine, std::string baseAddress);
    ~RequestChannel();
    RequestChannel(const RequestChannel&) = delete;
    RequestChannel& operator=(const RequestChannel&) = delete;

    bool busy() const { return pending_ != 0; }
    // Sends the request unless one is out; returns whether it was sent. The handler may send the
    // next request of a chain.
    bool send(std::string_view resourcePath, std::string_view query, AnswerHandler onAnswer,
              OnFailure onFailure = OnFailure::Alert, std::function<void()> afterFailure = {});
    void cancel();

    // The indicator for work that comes before the request (waiting for a position).
    void showIndicator(bool on);

  private:
    void handle(const engine::HttpResponse& response, const AnswerHandler& onAnswer,
                OnFailure onFailure, const std::function<void()>& afterFailure);
    engine::Engine& engine_;
    std::string base_;
    engine::RequestId pending_ = 0;
    bool indicatorOn_ = false;  // this channel switched the indicator on
    // Completions hold this weakly: once the channel is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zv::kit
