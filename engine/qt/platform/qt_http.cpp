#include "engine/qt/platform/qt_http.h"

#include <QNetworkRequest>
#include <QSslCertificate>
#include <algorithm>
#include <optional>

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
    // Qt refuses a compressed answer that expands past a ratio once it has decoded this much; at
    // the bound, that refusal and ours fall together, and a legitimate compressible answer under
    // it is read whole.
    request.setDecompressedSafetyCheckThreshold(options_.maxAnswerBytes);
    QNetworkReply* reply = manager_->get(request);
    // Qt holds no more than this of what the text has not taken yet, compressed or not: a fast
    // server waits for the loop instead of filling memory. The text counts decoded bytes, so an
    // answer past the bound is stopped near it either way.
    reply->setReadBufferSize(kReadBufferBytes);
    replies_[id] = Pending{reply, std::move(completion), {}};
    QObject* receiver = receiver_.get();
    QObject::connect(reply, &QNetworkReply::readyRead, receiver, [this, id] { arrived(id); });
    QObject::connect(reply, &QNetworkReply::finished, receiver, [this, id] { finished(id); });
    // Queued: Qt reports a failed decompression from inside a read, and then waits for a read
    // that never comes instead of finishing the reply.
    QObject::connect(
        reply, &QNetworkReply::errorOccurred, receiver, [this, id] { failed(id); },
        Qt::QueuedConnection);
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
    if (pending.text.empty()) {
        // An announced length past the bound is refused before any of it is read; one within it
        // is made room for at once, so the text is never moved while it grows.
        bool known = false;
        const qint64 announced =
            reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > options_.maxAnswerBytes) return false;
        if (known && announced > 0) pending.text.reserve(static_cast<std::size_t>(announced));
    }
    // For a compressed answer, Qt counts what the arrived part decodes to.
    const qint64 available = reply.bytesAvailable();
    if (available <= 0) return true;
    const auto have = static_cast<qint64>(pending.text.size());
    if (available > options_.maxAnswerBytes - have) return false;
    pending.text.resize(static_cast<std::size_t>(have + available));
    const qint64 read = reply.read(pending.text.data() + have, available);
    pending.text.resize(static_cast<std::size_t>(have + std::max<qint64>(read, 0)));
    // A read fails when what arrived does not decode.
    return read >= 0;
}

void QtHttp::arrived(RequestId id) {
    auto it = replies_.find(id);
    if (it != replies_.end() && !take(it->second)) fail(it);
}

void QtHttp::failed(RequestId id) {
    auto it = replies_.find(id);
    if (it == replies_.end()) return;
    // The error of an HTTP status comes just before the reply finishes, with the text. Any other
    // error, whatever the status, ends the request now: Qt finishes no reply whose body stopped
    // decoding while the rest of it waits on the wire. (Only a 4xx that Qt does not name shares
    // its code, UnknownContentError, with a failed decompression; its page is left to the finish.)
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
    response.isError = !isHttpAnswer(pending.reply->error(), response.status) || !take(pending);
    if (!response.isError) response.text = std::move(pending.text);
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
    // Qt's own failures, such as a decompression that failed or that its safety check stopped,
    // come with another code than the status's (but on a 4xx that Qt does not name); and so do
    // network, proxy and protocol errors, which mean that no whole answer came.
    return error == errorOfStatus(httpStatus);
}

}  // namespace zv::engine::qt
