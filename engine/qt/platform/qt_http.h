#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/qt/platform/body_decoder.h"
#include "engine/qt/platform/deliver.h"
#include "engine/services.h"

namespace zv::engine::qt {

struct HttpOptions {
    // PEM file of certificate authorities trusted beside the system's (empty: none).
    std::string extraCaFile;
    // A request that receives nothing for this long ends as a transport error.
    int timeoutMs = 30000;
    // An answer longer than this is not read: the request ends as a transport error. A compressed
    // answer is measured as it decodes, and stopped as soon as it passes.
    std::int64_t maxAnswerBytes = std::int64_t{64} << 20;
};

// GET with QNetworkAccessManager: no body and no header of the app's own but the compressions it
// decodes, certificates verified, redirects followed only on the same origin, the answer's text
// whatever its status code; only a failure to get an answer, an answer past the bound or that does
// not decode, or a redirect to another origin, is a transport error, and it ends the request at
// once. The body is decoded here rather than by Qt, which reports a body that does not decode with
// the code of some statuses' own error; it is taken from the network as it arrives, into the one
// string that the completion receives.
class QtHttp : public Http {
  public:
    QtHttp(HttpOptions options, Deliver deliver);
    ~QtHttp() override;

    RequestId get(const std::string& url,
                  std::function<void(const HttpResponse&)> completion) override;
    void cancel(RequestId id) override;

    // False when the extra CA file was given but held no certificate.
    bool extraCasLoaded() const { return extraCasLoaded_; }
    std::size_t pending() const { return replies_.size(); }

  private:
    struct Pending {
        QNetworkReply* reply = nullptr;
        std::function<void(const HttpResponse&)> completion;
        // What has arrived so far, decoded; made once the answer's headers are in.
        std::optional<BodyDecoder> body;
    };
    // Moves what the reply holds into the request's text; false once the body would pass the
    // bound or does not decode.
    bool take(Pending& pending);
    void arrived(RequestId id);
    void failed(RequestId id);
    void finished(RequestId id);
    // Takes the request out of the table and lets its reply go; deleting the reply stops its
    // transfer.
    Pending release(std::map<RequestId, Pending>::iterator it);
    // Ends the request now as a transport error.
    void fail(std::map<RequestId, Pending>::iterator it);
    void complete(Pending& pending, HttpResponse response);

    HttpOptions options_;
    Deliver deliver_;
    QSslConfiguration tls_;
    bool extraCasLoaded_ = true;
    // Declared before the manager so that it is destroyed after it, with its replies.
    std::map<RequestId, Pending> replies_;
    RequestId next_ = 1;
    std::unique_ptr<QNetworkAccessManager> manager_;
    // The context of the connections to the replies, so that they can be cut without Qt's own;
    // destroyed first, so abandoned requests end without their completions.
    std::unique_ptr<QObject> receiver_;
};

// Whether a reply that ended with `error` carries the server's answer rather than a transport
// failure: no error, or its status's own; `httpStatus` is 0 when no status came.
bool isHttpAnswer(QNetworkReply::NetworkError error, int httpStatus);

}  // namespace zv::engine::qt
