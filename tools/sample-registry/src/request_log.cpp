#include "request_log.h"

#include <QTcpSocket>
#include <memory>

namespace sample_registry {

bool RequestLoggingServer::openLog(const QString& path) {
    log_.setFileName(path);
    return log_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void RequestLoggingServer::incomingConnection(qintptr descriptor) {
    auto owned = std::make_unique<QTcpSocket>();
    if (!owned->setSocketDescriptor(descriptor)) return;
    // From here the listener owns it, as Qt's own listener owns the sockets it makes.
    QTcpSocket* socket = owned.release();
    socket->setParent(this);
    // Connected before the HTTP server's own handler, so this one sees the bytes first; it only
    // peeks and leaves them for the server to read.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { streams_.remove(socket); });
    addPendingConnection(socket);
}

void RequestLoggingServer::received(QTcpSocket* socket) {
    Stream& stream = streams_[socket];
    stream.partialLine += socket->peek(socket->bytesAvailable());
    qsizetype end = 0;
    while ((end = stream.partialLine.indexOf('\n')) >= 0) {
        QByteArray line = stream.partialLine.left(end);
        stream.partialLine.remove(0, end + 1);
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) {
            // The blank line after the headers: a GET has no body, so the next line starts the
            // next request on this connection.
            stream.atRequestStart = true;
        } else if (stream.atRequestStart) {
            log_.write(line + '\n');
            log_.flush();
            stream.atRequestStart = false;
        }
    }
}

}  // namespace sample_registry
