#pragma once

#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

namespace sample_registry {

// A plain TCP listener that writes the request line of every request it receives to a file, as
// the bytes arrived (before any URL parsing), one per line, then hands the connection on to the
// HTTP server. Tests read it to see what a client really put on the wire.
class RequestLoggingServer final : public QTcpServer {
  public:
    explicit RequestLoggingServer(QObject* parent) : QTcpServer(parent) {}
    // False when the file cannot be opened for writing.
    bool openLog(const QString& path);

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    struct Stream {
        QByteArray partialLine;
        bool atRequestStart = true;
    };
    void received(QTcpSocket* socket);

    QFile log_;
    QHash<QTcpSocket*, Stream> streams_;
};

}  // namespace sample_registry
