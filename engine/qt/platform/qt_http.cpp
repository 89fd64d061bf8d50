#include "engine/qt/platform/qt_http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>

namespace zv::engine::qt {

QtHttp::QtHttp(HttpOptions options, Deliver deliver)
    : options_(std::move(options)),
      deliver_(std::move(deliver)),
      tls_(QSslConfiguration::defaultConfiguration()),
      manager_(std::make_unique<QNetworkAccessManager>()) {
    if (!options_.extraCaFile.empty()) {
        const auto cas =
            QSslCertificate::fromPath(QString::fromStdString(options_.extraCaFile), QSsl::Pem,
                                      QSslCertificate::PatternSyntax::FixedString);
        extraCasLoaded_ = !cas.isEmpty();
        tls_.addCaCertificates(cas);
    }
    // Verification stays on (the default): a certificate that no trusted authority signed, or that
    // names another host, fails the request.
    tls_.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Only redirects on the same scheme, host and port are followed: an answer must not send the
    // app's requests to another server. A redirect elsewhere ends as a transport error (Qt's
    // InsecureRedirectError), so nothing of it is read as the registry's answer.
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

QtHttp::~QtHttp() {
    // Abandoned requests end without their completions.
    completions_.clear();
    for (auto& [id, reply] : replies_) {
        reply->disconnect();
        reply->abort();
    }
    replies_.clear();
}

RequestId QtHttp::get(const std::string& url, std::function<void(const HttpResponse&)> completion) {
    const RequestId id = next_++;
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setSslConfiguration(tls_);
    request.setTransferTimeout(options_.timeoutMs);
    QNetworkReply* reply = manager_->get(request);
    replies_[id] = reply;
    completions_[id] = std::move(completion);
    // The manager is the connection's context: when the service goes, so does the connection.
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(),
                     [this, id, reply] { finished(id, reply); });
    return id;
}

void QtHttp::cancel(RequestId id) {
    completions_.erase(id);
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    QNetworkReply* reply = it->second;
    replies_.erase(it);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

bool isHttpAnswer(const QNetworkReply& reply) {
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const int e = reply.error();
    // Content (2xx) and server (4xx) error codes stand for HTTP statuses: the server answered.
    // So does ProtocolInvalidOperationError, which Qt gives the statuses 400 and 418. Network,
    // proxy and the other protocol errors mean no whole answer came.
    return e == QNetworkReply::NoError || e == QNetworkReply::ProtocolInvalidOperationError ||
           (e >= 201 && e <= 299) || (e >= 401 && e <= 499);
}

void QtHttp::finished(RequestId id, QNetworkReply* reply) {
    reply->deleteLater();
    replies_.erase(id);
    auto it = completions_.find(id);
    if (it == completions_.end()) return;
    auto completion = std::move(it->second);
    completions_.erase(it);

    HttpResponse response;
    response.isError = !isHttpAnswer(*reply);
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!response.isError) response.text = reply->readAll().toStdString();
    if (completion)
        deliver_([completion = std::move(completion), response] { completion(response); });
}

}  // namespace zv::engine::qt
