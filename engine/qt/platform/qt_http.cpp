#include "engine/qt/platform/qt_http.h"

#include <QNetworkRequest>
#include <QSslCertificate>
#include <optional>
#include <string_view>

namespace zv::engine::qt {

namespace {
constexpr qint64 kReadBufferBytes = qint64{1} << 20;

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The error that Qt reports for an HTTP status of 400 or more, the server's answer rather than a
// failure; none for the statuses below, and for a proxy's 407.
std::optional<QNetworkReply::NetworkError> errorOfStatus(int httpStatus) {
    using E = QNetworkReply;
    switch (httpStatus) {
        case 400:
        case 418:
            return E::ProtocolInvalidOperationError;
        case 401:
            return E::AuthenticationRequiredError;
        case 403:
            return E::ContentAccessDenied;
        case 404:
            return E::ContentNotFoundError;
        case 405:
            return E::ContentOperationNotPermittedError;
        case 407:
            // A proxy's demand: no answer of the server's came.
            return std::nullopt;
        case 409:
            return E::ContentConflictError;
        case 410:
            return E::ContentGoneError;
        case 500:
            return E::InternalServerError;
        case 501:
            return E::OperationNotImplementedError;
        case 503:
            return E::ServiceUnavailableError;
        default:
            if (httpStatus > 500) return E::UnknownServerError;
            if (httpStatus >= 400) return E::UnknownContentError;
            return std::nullopt;
    }
}
}  // namespace

QtHttp::QtHttp(HttpOptions options, Deliver deliver)
    : options_(std::move(options)),
      deliver_(std::move(deliver)),
      tls_(QSslConfiguration::defaultConfiguration()),
      manager_(std::make_unique<QNetworkAccessManager>()),
      receiver_(std::make_unique<QObject>()) {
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

// The receiver goes first, so the replies that the manager deletes reach no completion.
QtHttp::~QtHttp() = default;

RequestId QtHttp::get(const std::string& url, std::function<void(const HttpResponse&)> completion) {
    const RequestId id = next_++;
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setSslConfiguration(tls_);
    request.setTransferTimeout(options_.timeoutMs);
    // Asked for by the app itself, so Qt hands the body over as it came and the decoding, with its
    // failures, is the app's: Qt decodes only what it asked for.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    QNetworkReply* reply = manager_->get(request);
    // Qt holds no more than this of what the text has not taken yet: a fast server waits for the
    // loop instead of filling memory. The text counts decoded bytes, so an answer past the bound
    // is stopped at it either way.
    reply->setReadBufferSize(kReadBufferBytes);
    replies_[id] = Pending{reply, std::move(completion), std::nullopt};
    QObject* receiver = receiver_.get();
    QObject::connect(reply, &QNetworkReply::readyRead, receiver, [this, id] { arrived(id); });
    QObject::connect(reply, &QNetworkReply::finished, receiver, [this, id] { finished(id); });
    QObject::connect(reply, &QNetworkReply::errorOccurred, receiver, [this, id] { failed(id); });
    return id;
}

QtHttp::Pending QtHttp::release(std::map<RequestId, Pending>::iterator it) {
    Pending pending = std::move(it->second);
    replies_.erase(it);
    // Only this service's connections: cutting Qt's own would leave the transfer running.
    QObject::disconnect(pending.reply, nullptr, receiver_.get(), nullptr);
    pending.reply->deleteLater();
    return pending;
}

void QtHttp::cancel(RequestId id) {
    auto it = replies_.find(id);
    if (it != replies_.end()) release(it);
}

bool QtHttp::take(Pending& pending) {
    QNetworkReply& reply = *pending.reply;
    if (!pending.body) {
        // An announced length past the bound is refused before any of it is read.
        bool known = false;
        const qint64 announced =
            reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > options_.maxAnswerBytes) return false;
        // A coding the app did not ask for cannot be read.
        const auto coding =
            BodyDecoder::codingOf(reply.rawHeader("Content-Encoding").toStdString());
        if (!coding) return false;
        pending.body.emplace(*coding, static_cast<std::size_t>(options_.maxAnswerBytes));
        // A plain body's length is its text's: room for it is made at once, so the text is never
        // moved while it grows.
        if (*coding == BodyDecoder::Coding::Identity && known && announced > 0) {
            pending.body->reserve(static_cast<std::size_t>(announced));
        }
    }
    if (reply.bytesAvailable() <= 0) return true;
    const QByteArray arrived = reply.readAll();
    return pending.body->feed(std::string_view(arrived.constData(), arrived.size()));
}

void QtHttp::arrived(RequestId id) {
    auto it = replies_.find(id);
    if (it != replies_.end() && !take(it->second)) fail(it);
}

void QtHttp::failed(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    // The error of an HTTP status comes just before the reply finishes, with the text. Any other
    // error, whatever the status, ends the request now.
    if (!isHttpAnswer(it->second.reply->error(), statusOf(*it->second.reply))) fail(it);
}

void QtHttp::fail(std::map<RequestId, Pending>::iterator it) {
    Pending pending = release(it);
    complete(pending, HttpResponse{.isError = true, .status = statusOf(*pending.reply)});
}

void QtHttp::finished(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    Pending pending = release(it);
    HttpResponse response;
    response.status = statusOf(*pending.reply);
    response.isError = !isHttpAnswer(pending.reply->error(), response.status) || !take(pending) ||
                       !pending.body->ended();
    if (!response.isError) response.text = pending.body->takeText();
    complete(pending, std::move(response));
}

void QtHttp::complete(Pending& pending, HttpResponse response) {
    if (!pending.completion) return;
    deliver_([completion = std::move(pending.completion), response = std::move(response)] {
        completion(response);
    });
}

bool isHttpAnswer(QNetworkReply::NetworkError error, int httpStatus) {
    if (httpStatus == 0) return false;
    if (error == QNetworkReply::NoError) return true;
    // Network, proxy and protocol errors come with another code than the status's, and mean that
    // no whole answer came. (Qt decodes no body here, so a failed decoding is never among them.)
    return error == errorOfStatus(httpStatus);
}

}  // namespace zv::engine::qt
