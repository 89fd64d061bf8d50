#pragma once

#include <QSslConfiguration>
#include <QString>
#include <optional>

namespace sample_registry {

struct TlsSetup {
    std::optional<QSslConfiguration> configuration;
    QString error;  // why there is none
};

// The server side of TLS from PEM files: the certificate (followed by its chain, if any) and
// its RSA or EC private key.
TlsSetup serverTls(const QString& certificateFile, const QString& keyFile);

}  // namespace sample_registry
