#include "http_front.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "faults.h"

namespace sample_registry {

namespace {

const QStringList kServicePath = {"zelbor", "services", "rest"};

QHttpServerResponder::StatusCode statusOf(const Reply& reply) {
    return static_cast<QHttpServerResponder::StatusCode>(reply.status);
}

void send(QHttpServerResponder& responder, const Reply& reply) {
    responder.write(reply.body, reply.contentType, statusOf(reply));
}

// Announces the whole body, sends half of it and hangs up, as a server that dies mid-answer.
void sendHalfAndClose(QHttpServerResponder& responder, const Reply& reply) {
    responder.writeStatusLine(statusOf(reply));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body.left(reply.body.size() / 2));
    responder.socket()->disconnectFromHost();
}

// The socket is the timer's context: when the client hangs up first, the socket goes and the
// late answer is dropped with it instead of being written to a dead connection.
void sendLater(QHttpServerResponder&& responder, const Reply& reply, int delayMs) {
    QTcpSocket* socket = responder.socket();
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(delayMs, socket, [held, reply] { send(*held, reply); });
}

}  // namespace

QStringList decodedSegments(const QUrl& url) {
    QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    if (!segments.isEmpty() && segments.front().isEmpty()) segments.removeFirst();
    for (QString& segment : segments) segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

RegistryHttpServer::RegistryHttpServer(RegistryService service) : service_(std::move(service)) {}

bool RegistryHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QStringList segments = decodedSegments(request.url());
    const std::optional<Fault> fault = takeFault(segments);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (!fault) {
        send(responder, htmlPage(404, "Not Found", "Unknown fault mode."));
        return true;
    }
    Reply reply = route(request, segments);
    switch (fault->mode) {
        case FaultMode::None:
            send(responder, reply);
            break;
        case FaultMode::Empty:
            reply.body.clear();
            send(responder, reply);
            break;
        case FaultMode::Malformed:
            reply.body = cutInsideElements(reply.body);
            send(responder, reply);
            break;
        case FaultMode::Html:
            send(responder, serverErrorPage());
            break;
        case FaultMode::Close:
            sendHalfAndClose(responder, reply);
            break;
        case FaultMode::Delay:
            sendLater(std::move(responder), reply, fault->delayMs);
            break;
    }
    return true;
}

void RegistryHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    send(responder, pageNotFound());
}

Reply RegistryHttpServer::route(const QHttpServerRequest& request, QStringList segments) const {
    if (request.method() != QHttpServerRequest::Method::Get) {
        return htmlPage(405, "Method Not Allowed", "The registry answers GET requests only.");
    }
    if (segments.mid(0, kServicePath.size()) != kServicePath) return pageNotFound();
    segments.remove(0, kServicePath.size());
    return service_.answer(segments, request.query());
}

}  // namespace sample_registry
