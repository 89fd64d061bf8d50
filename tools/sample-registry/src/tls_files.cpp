/*
 * Loads a PEM certificate chain and its private key into a server configuration, stopping at the
 * first step that fails with a text that names the file. The certificate goes first, so it is the
 * one reported when neither file can be read.
 */
#include "tls_files.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

namespace sample_registry {

namespace {

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

TlsSetup serverTls(const QString& certificateFile, const QString& keyFile) {
    const auto certificateText = readAll(certificateFile);
    if (!certificateText) return {std::nullopt, "cannot read the certificate " + certificateFile};
    const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificateText, QSsl::Pem);
    if (chain.isEmpty()) return {std::nullopt, "no PEM certificate in " + certificateFile};

    const auto keyText = readAll(keyFile);
    if (!keyText) return {std::nullopt, "cannot read the key " + keyFile};
    QSslKey key(*keyText, QSsl::Rsa, QSsl::Pem);
    // QSslKey has to be told the algorithm, so a null key as RSA leads to a second try as EC. No
    // passphrase is passed, hence "unencrypted" in the message.
    if (key.isNull()) key = QSslKey(*keyText, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) return {std::nullopt, "no unencrypted RSA or EC PEM key in " + keyFile};

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients bring no certificate
    return {configuration, {}};
}

}  // namespace sample_registry
