#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QTcpServer>
#include <memory>
#include <vector>

namespace zv::engine::qt::testing {

// An HTTP server on 127.0.0.1 for tests, on the test's own event loop: it answers every request
// with one status and body, or never answers. With a TLS configuration it speaks HTTPS.
class LoopbackServer {
  public:
    enum class Mode { Answer, Silent };

    explicit LoopbackServer(Mode mode = Mode::Answer,
                            std::optional<QSslConfiguration> tls = std::nullopt);
    ~LoopbackServer();

    void setAnswer(int status, QByteArray body) {
        status_ = status;
        body_ = std::move(body);
    }
    quint16 port() const { return server_->serverPort(); }
    // The raw request heads received so far.
    const std::vector<QByteArray>& requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket);
    Mode mode_;
    int status_ = 200;
    QByteArray body_ = "hello";
    std::vector<QByteArray> requests_;
    std::unique_ptr<QTcpServer> server_;
};

}  // namespace zv::engine::qt::testing
