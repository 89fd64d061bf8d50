#pragma once

#include <QAbstractHttpServer>

#include "registry_service.h"

namespace sample_registry {

// The HTTP side: takes requests from Qt's HTTP server, lets the registry service answer them
// and applies a fault mode asked for in the path.
class RegistryHttpServer final : public QAbstractHttpServer {
  public:
    explicit RegistryHttpServer(RegistryService service);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    Reply route(const QHttpServerRequest& request, QStringList segments) const;

    RegistryService service_;
};

// The path's segments, each percent-decoded on its own, without the empty one before the
// first "/". "a%2Fb" stays one segment "a/b".
QStringList decodedSegments(const QUrl& url);

}  // namespace sample_registry
