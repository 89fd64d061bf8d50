#include "kit/request/request_channel.h"

#include <vector>

#include "kit/text/percent_encode.h"
#include "kit/xml/xml_parser.h"

namespace zv::kit {

std::string serviceUrl(std::string_view baseAddress, std::string_view resourcePath,
                       std::string_view query) {
    std::string url(baseAddress);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/zelbor/services/rest/";
    url += resourcePath;
    if (!query.empty()) {
        url += '?';
        url += query;
    }
    return url;
}

std::optional<std::string> codeSegment(std::string_view code) {
    if (code == "." || code == "..") return std::nullopt;
    return percentEncode(code);
}

bool isFoundRecord(const SimplifiedElement& answer) {
    const auto status = answer.field("resultado");
    return status == "OK" || status == "NO_ERROR";
}

namespace {
// Whether the element or one inside it is named `name`.
bool holdsElement(const XmlNode& root, std::string_view name) {
    std::vector<XmlNode> open{root};
    while (!open.empty()) {
        const XmlNode node = std::move(open.back());
        open.pop_back();
        if (node.name() == name) return true;
        for (std::size_t i = 0; i < node.childCount(); ++i) open.push_back(node.child(i));
    }
    return false;
}

// A server error page (a 5xx status) is no answer of the registry, even when it is well-formed
// XML, unless it carries the services' own status.
bool isServerErrorPage(int status, const XmlNode& root) {
    return status >= 500 && status <= 599 && !holdsElement(root, "resultado");
}
}  // namespace

void showNotice(engine::Engine& engine, const std::string& message) {
    engine.platform().alerts().show({"Aviso", message, {"OK"}, {}});
}

RequestChannel::RequestChannel(engine::Engine& engine, std::string baseAddress)
    : engine_(engine), base_(std::move(baseAddress)) {}

RequestChannel::~RequestChannel() {
    cancel();
}

void RequestChannel::showIndicator(bool on) {
    indicatorOn_ = on;
    engine_.platform().activityIndicator().setActive(on);
}

bool RequestChannel::send(std::string_view resourcePath, std::string_view query,
                          AnswerHandler onAnswer, OnFailure onFailure,
                          std::function<void()> afterFailure) {
    if (busy()) return false;
    showIndicator(true);
    std::weak_ptr<int> alive = alive_;
    // A placeholder id until the platform gives one: a platform may complete at once.
    pending_ = ~engine::RequestId{0};
    const auto id = engine_.platform().http().get(
        serviceUrl(base_, resourcePath, query),
        [this, alive, onAnswer = std::move(onAnswer), onFailure,
         afterFailure = std::move(afterFailure)](const engine::HttpResponse& response) {
            if (alive.expired()) return;  // the channel went with its screen
            handle(response, onAnswer, onFailure, afterFailure);
        });
    if (pending_ != 0) pending_ = id;
    return true;
}

void RequestChannel::handle(const engine::HttpResponse& response, const AnswerHandler& onAnswer,
                            OnFailure onFailure, const std::function<void()>& afterFailure) {
    pending_ = 0;
    SimplifiedElement answer;
    bool readable = !response.isError && !response.text.empty();
    if (readable) {
        auto parsed = XmlParser::ParseXmlText(response.text);
        readable = parsed.ok() && parsed.value.has_value() &&
                   !isServerErrorPage(response.status, *parsed.value);
        if (readable) answer = XmlParser::simplify(std::move(*parsed.value));
    }
    showIndicator(false);
    if (!readable) {
        if (onFailure == OnFailure::Alert) showNotice(engine_, kConnectionError);
        if (afterFailure) afterFailure();
        return;
    }
    if (onAnswer) onAnswer(answer);
}

void RequestChannel::cancel() {
    if (pending_ != 0) {
        engine_.platform().http().cancel(pending_);
        pending_ = 0;
        // New token: a completion already on its way finds its token expired.
        alive_ = std::make_shared<int>(0);
    }
    // Also the indicator of work before a request (waiting for a position).
    if (indicatorOn_) showIndicator(false);
}

}  // namespace zv::kit
