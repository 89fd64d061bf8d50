#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QTcpServer>
#include <map>
#include <memory>
#include <vector>

namespace zv::engine::qt::testing {

// An HTTP server on 127.0.0.1 for tests, on the test's own event loop: it answers every request
// with one status, body and extra header lines, or never answers; a request for a path set with
// redirect() gets a 302 to its location instead. With a TLS configuration it speaks HTTPS.
class LoopbackServer {
  public:
    enum class Mode { Answer, Silent };

    explicit LoopbackServer(Mode mode = Mode::Answer,
                            std::optional<QSslConfiguration> tls = std::nullopt);
    ~LoopbackServer();

    // `headers`: whole lines, each ending in "\r\n".
    void setAnswer(int status, QByteArray body, QByteArray headers = {}) {
        status_ = status;
        body_ = std::move(body);
        headers_ = std::move(headers);
    }
    // The answers' Content-Type, "text/xml" unless set.
    void setContentType(QByteArray type) { contentType_ = std::move(type); }
    // Answers a request for `target` (path and query) with "302 Found" and this Location.
    void redirect(QByteArray target, QByteArray location) {
        redirects_[std::move(target)] = std::move(location);
    }
    quint16 port() const { return server_->serverPort(); }
    // The raw request heads received so far.
    const std::vector<QByteArray>& requests() const { return requests_; }
    // Connections accepted so far, whether or not a whole request head came on them.
    int connections() const { return connections_; }
    // Connections that the client closed before it had its answer.
    int hangUps() const { return hangUps_; }

  private:
    void serve(QTcpSocket* socket);
    Mode mode_;
    int status_ = 200;
    QByteArray body_ = "hello";
    QByteArray headers_;
    QByteArray contentType_ = "text/xml";
    std::map<QByteArray, QByteArray> redirects_;
    std::vector<QByteArray> requests_;
    int connections_ = 0;
    int hangUps_ = 0;
    std::unique_ptr<QTcpServer> server_;
};

}  // namespace zv::engine::qt::testing
