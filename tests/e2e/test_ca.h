#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace zv::engine::qt::testing {

// A certificate authority and server certificates signed by it, made with openssl
// in a temporary folder when the test runs.
class TestCa {
  public:
    TestCa();
    bool ok() const { return ok_; }
    QString caFile() const { return dir_.filePath("ca.pem"); }
    enum class Name { Loopback, OtherHost, MapTiles };
    // The server side of a TLS connection with a certificate signed by this authority, for
    // 127.0.0.1 and localhost, for another host name, or for the map's tile host.
    QSslConfiguration serverTls(Name name = Name::Loopback) const;

  private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

}  // namespace zv::engine::qt::testing
