/*
 * Turns an HTTP request into a reply: the path is split and decoded, a fault prefix is taken off,
 * the rest is routed to the registry service, and the reply goes out whole or spoiled. Senders
 * that finish within the call borrow the responder, while the delayed and streamed ones take it
 * over and keep it in closures tied to the socket. Streamed and corrupt gzip bodies are written
 * straight to the socket after their head, and the close of the connection marks their end.
 */
#include "http_front.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

#include "faults.h"
#include "gzip_pieces.h"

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
    // The announced length is that of the whole body, so the client can tell the answer is short:
    // of 1001 bytes it gets 500. disconnectFromHost lets these pending bytes go out before it
    // closes.
    responder.writeBody(reply.body.left(reply.body.size() / 2));
    responder.socket()->disconnectFromHost();
}

// The socket is the timer's context: when the client hangs up first, the socket goes and the
// late answer is dropped with it instead of being written to a dead connection.
void sendLater(QHttpServerResponder&& responder, const Reply& reply, int delayMs) {
    // The socket has to be read before the responder is moved from. The shared pointer lets the
    // closure hold the move-only responder, and the reply is copied because the caller's one is
    // gone when the timer fires.
    QTcpSocket* socket = responder.socket();
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTimer::singleShot(delayMs, socket, [held, reply] { send(*held, reply); });
}

// Rows per write. The pieces between the first and the last are equal byte for byte, so GzipPieces
// deflates them just once.
constexpr qint64 kRowsPerPiece = 512;

// The head of a body that ends with the connection, without a length.
void writeOpenEndedHead(QHttpServerResponder& responder, bool gzip, int status = 200) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    responder.writeHeader("Content-Type", "application/xml; charset=UTF-8");
    if (gzip) responder.writeHeader("Content-Encoding", "gzip");
    responder.writeHeader("Connection", "close");
    // The empty body closes the header block, so whatever is written to the socket afterwards
    // counts as body.
    responder.writeBody(QByteArray());
}

// Writes a long listing as the client takes it, so the server never holds more than a few pieces
// of it; the end of the body is the end of the connection. Gzip-encoded, each piece is deflated
// as it goes.
void sendStream(QHttpServerResponder&& responder, int megabytes, bool gzip) {
    QTcpSocket* socket = responder.socket();
    writeOpenEndedHead(responder, gzip);
    struct Progress {
        StreamedListing listing;
        std::optional<GzipPieces> gzip;
        qint64 sent = 0;
        bool done = false;
    };
    auto progress = std::make_shared<Progress>(Progress{streamedListing(megabytes)});
    if (gzip) progress->gzip.emplace();
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto writeMore = [socket, progress, held] {
        // Waits until the earlier bytes have left the buffer, which bounds memory by the client's
        // pace. The done flag stops the signal for the last piece from starting another.
        if (progress->done || socket->bytesToWrite() > 0) return;
        const bool first = progress->sent == 0;
        QByteArray piece;
        if (first) piece += progress->listing.head;
        // The last piece may be shorter: 1200 rows go out as 512, 512 and 176.
        const qint64 rows = std::min(kRowsPerPiece, progress->listing.rows - progress->sent);
        piece += progress->listing.row.repeated(rows);
        progress->sent += rows;
        if (progress->sent == progress->listing.rows) {
            piece += progress->listing.tail;
            progress->done = true;
        }
        if (progress->gzip) {
            // The gzip header goes out once, and the trailer only after the last piece, since its
            // checksum and length cover all the pieces.
            QByteArray deflated = first ? GzipPieces::header() : QByteArray();
            deflated += progress->gzip->piece(piece);
            if (progress->done) deflated += progress->gzip->end();
            piece = std::move(deflated);
        }
        socket->write(piece);
        if (progress->done) socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, writeMore);
    // Starts the stream if the head has already left; otherwise bytesWritten does so once the head
    // has drained.
    writeMore();
}

// The first rows of a listing, gzip-encoded, then deflate data that no decoder takes.
void sendCorruptGzip(QHttpServerResponder& responder, int status) {
    const StreamedListing listing = streamedListing(1);
    writeOpenEndedHead(responder, true, status);
    responder.socket()->write(
        corruptGzip(listing.head + listing.row.repeated(kRowsPerPiece), kCorruptGzipJunkBytes));
    responder.socket()->disconnectFromHost();
}

}  // namespace

QStringList decodedSegments(const QUrl& url) {
    // Splitting the still-encoded path keeps an encoded slash inside its segment. A trailing "/"
    // leaves an empty last segment.
    QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    if (!segments.isEmpty() && segments.front().isEmpty()) segments.removeFirst();
    for (QString& segment : segments) segment = QUrl::fromPercentEncoding(segment.toUtf8());
    return segments;
}

RegistryHttpServer::RegistryHttpServer(RegistryService service) : service_(std::move(service)) {}

bool RegistryHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QStringList segments = decodedSegments(request.url());
    // This also strips the fault pair from the segments, so routing sees the path as if no fault
    // had been asked for.
    std::optional<Fault> fault = takeFault(segments);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (!fault) {
        send(responder, htmlPage(404, "Not Found", "Unknown fault mode."));
        return true;
    }
    // The word is sought in the decoded path, service prefix included: "empty@buscar" spoils
    // "zelbor/services/rest/farmacia/buscar" but not a lookup by code.
    if (!fault->only.isEmpty() && !segments.join('/').contains(fault->only))
        fault->mode = FaultMode::None;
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
            // The length sent is that of the cut body, so the HTTP answer is complete and only its
            // XML is broken, unlike Close.
            reply.body = cutInsideElements(reply.body);
            send(responder, reply);
            break;
        case FaultMode::Html:
            send(responder, serverErrorPage());
            break;
        case FaultMode::Xhtml:
            send(responder, xhtmlServerErrorPage());
            break;
        case FaultMode::Stream:
        case FaultMode::Gzip:
            sendStream(std::move(responder), fault->streamMb, fault->mode == FaultMode::Gzip);
            break;
        case FaultMode::GzipCorrupt:
            sendCorruptGzip(responder, fault->status);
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

// Takes the segments by value because it strips the service prefix from them. The method is
// checked first, so a POST to an unknown path gets 405, not 404. A path shorter than the prefix
// simply compares unequal.
Reply RegistryHttpServer::route(const QHttpServerRequest& request, QStringList segments) const {
    if (request.method() != QHttpServerRequest::Method::Get) {
        return htmlPage(405, "Method Not Allowed", "The registry answers GET requests only.");
    }
    if (segments.mid(0, kServicePath.size()) != kServicePath) return pageNotFound();
    segments.remove(0, kServicePath.size());
    return service_.answer(segments, request.query());
}

}  // namespace sample_registry
