#include "engine/qt/platform/qt_http.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <algorithm>

namespace zv::engine::qt {

namespace {
constexpr qint64 kReadBufferBytes = qint64{1} << 20;
}  // namespace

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
    for (auto& [id, pending] : replies_) {
        pending.reply->disconnect();
        pending.reply->abort();
    }
    replies_.clear();
}

RequestId QtHttp::get(const std::string& url, std::function<void(const HttpResponse&)> completion) {
    const RequestId id = next_++;
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setSslConfiguration(tls_);
    request.setTransferTimeout(options_.timeoutMs);
    QNetworkReply* reply = manager_->get(request);
    // Qt holds no more than this of what the text has not taken yet: a fast server waits for the
    // loop instead of filling memory, and an answer past the bound is stopped near it.
    reply->setReadBufferSize(kReadBufferBytes);
    replies_[id] = Pending{reply, std::move(completion), {}, false};
    // The manager is the connections' context: when the service goes, so do they.
    QObject::connect(reply, &QNetworkReply::readyRead, manager_.get(), [this, id] { arrived(id); });
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), [this, id] { finished(id); });
    return id;
}

void QtHttp::cancel(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    QNetworkReply* reply = it->second.reply;
    replies_.erase(it);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
}

bool QtHttp::take(Pending& pending) {
    QNetworkReply& reply = *pending.reply;
    if (pending.text.empty()) {
        // An announced length past the bound is refused before any of it is read; one within it
        // is made room for at once, so the text is never moved while it grows.
        bool known = false;
        const qint64 announced =
            reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > options_.maxAnswerBytes) return false;
        if (known && announced > 0) pending.text.reserve(static_cast<std::size_t>(announced));
    }
    const qint64 available = reply.bytesAvailable();
    if (available <= 0) return true;
    const auto have = static_cast<qint64>(pending.text.size());
    if (available > options_.maxAnswerBytes - have) return false;
    pending.text.resize(static_cast<std::size_t>(have + available));
    const qint64 read = reply.read(pending.text.data() + have, available);
    pending.text.resize(static_cast<std::size_t>(have + std::max<qint64>(read, 0)));
    return true;
}

void QtHttp::arrived(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end() || it->second.overBound) return;
    if (take(it->second)) return;
    it->second.overBound = true;
    // Ends the reply at once: finished() runs inside abort() and sees the flag.
    it->second.reply->abort();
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

void QtHttp::finished(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    Pending pending = std::move(it->second);
    replies_.erase(it);
    pending.reply->deleteLater();

    HttpResponse response;
    response.status = pending.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.isError = pending.overBound || !isHttpAnswer(*pending.reply) || !take(pending);
    if (!response.isError) response.text = std::move(pending.text);
    if (pending.completion) {
        deliver_([completion = std::move(pending.completion), response = std::move(response)] {
            completion(response);
        });
    }
}

}  // namespace zv::engine::qt
