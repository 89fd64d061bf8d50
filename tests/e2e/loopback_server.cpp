/*
 * Listens on a local port and answers each complete request head with the configured status,
 * headers and body, or only records it in silent mode. The constructor chooses a plain or a TLS
 * server; each connection it hands out goes to serve(), whose two handlers share that connection's
 * buffer and answered flag. The work is done in signal handlers, so a client waiting on the same
 * thread must keep the event loop running.
 */
#include "loopback_server.h"

#include <QSslServer>
#include <QTcpSocket>

namespace zv::engine::qt::testing {

LoopbackServer::LoopbackServer(Mode mode, std::optional<QSslConfiguration> tls) : mode_(mode) {
    if (tls) {
        auto ssl = std::make_unique<QSslServer>();
        ssl->setSslConfiguration(*tls);
        server_ = std::move(ssl);
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    // QSslServer hands out sockets once their handshake is done; a plain server at once.
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (QTcpSocket* s = server_->nextPendingConnection()) serve(s);
    });
    // Port 0 lets the system pick a free one; port() tells which.
    server_->listen(QHostAddress::LocalHost, 0);
}

// server_ is the last member, so it is destroyed first, while the counters its sockets' handlers
// use still exist.
LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::serve(QTcpSocket* socket) {
    ++connections_;
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, answered] {
        *buffer += socket->readAll();
        // A head may come in several pieces; they pile up until the blank line.
        const auto end = buffer->indexOf("\r\n\r\n");
        if (end < 0) return;
        requests_.push_back(buffer->left(end));
        buffer->clear();
        // The head is recorded but answered stays false, so the client's closing counts as a
        // hang-up.
        if (mode_ == Mode::Silent) return;
        QByteArray status = QByteArray::number(status_) + " Status", headers = headers_,
                   body = body_;
        // The request line is "GET <target> HTTP/1.1".
        const auto line = requests_.back().left(requests_.back().indexOf("\r\n")).split(' ');
        // "GET /a?b=1 HTTP/1.1" splits into three parts, and the whole "/a?b=1" is the key.
        if (const auto it = line.size() == 3 ? redirects_.find(line[1]) : redirects_.end();
            it != redirects_.end()) {
            status = "302 Found";
            headers = "Location: " + it->second + "\r\n";
            body = "<Noticias/>";  // XML, so only the refusal keeps it out
        }
        socket->write("HTTP/1.1 " + status + "\r\n" + headers +
                      "Content-Length: " + QByteArray::number(body.size()) +
                      "\r\nContent-Type: " + contentType_ + "\r\nConnection: close\r\n\r\n" + body);
        *answered = true;
        // Closes only once the written bytes are sent.
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, answered] {
        if (!*answered) ++hangUps_;
        socket->deleteLater();
    });
}

}  // namespace zv::engine::qt::testing
