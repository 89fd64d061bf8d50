#pragma once

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <map>
#include <memory>
#include <string>

#include "engine/qt/platform/deliver.h"
#include "engine/services.h"

class QNetworkReply;

namespace zv::engine::qt {

struct HttpOptions {
    // PEM file of certificate authorities trusted beside the system's (empty: none).
    std::string extraCaFile;
    // A request that receives nothing for this long ends as a transport error.
    int timeoutMs = 30000;
};

// GET with QNetworkAccessManager: no headers or body of the app's own, certificates verified,
// redirects followed only on the same origin, the answer's text whatever its status code; only a
// failure to get an answer, or a redirect to another origin, is a transport error.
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
    void finished(RequestId id, QNetworkReply* reply);

    HttpOptions options_;
    Deliver deliver_;
    QSslConfiguration tls_;
    bool extraCasLoaded_ = true;
    // Declared last so that it is destroyed first, with its replies, while the maps still exist.
    std::map<RequestId, QNetworkReply*> replies_;
    std::map<RequestId, std::function<void(const HttpResponse&)>> completions_;
    RequestId next_ = 1;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

// Whether a finished reply carries the server's answer (any status) rather than a transport
// failure.
bool isHttpAnswer(const QNetworkReply& reply);

}  // namespace zv::engine::qt
