/*
 * Runs the openssl command to build a small certificate authority and three server certificates,
 * then loads them for Qt's TLS servers. The constructor does all the file work and keeps one
 * success flag; serverTls only reads the files back by base name, so check ok() first.
 */
#include "test_ca.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

namespace zv::engine::qt::testing {

namespace {
bool openssl(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    // Lets openssl's own error messages reach the test output, since the caller learns only true
    // or false.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start("openssl", args);
    // The exit status and code mean something only once the process has finished, so the wait
    // comes first. A missing openssl or a run over 30 seconds also gives false.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
}  // namespace

TestCa::TestCa() {
    const QString d = dir_.path();
    // "-nodes" leaves the keys unencrypted, so openssl asks for no passphrase and QSslKey reads
    // them without one.
    const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                               "-nodes"};
    auto writeExt = [&](const QString& name, const QByteArray& san) {
        // The file is closed when the lambda returns, so its text is on disk before openssl reads
        // it.
        QFile ext(dir_.filePath(name + ".ext"));
        return ext.open(QIODevice::WriteOnly) &&
               ext.write("subjectAltName=" + san +
                         "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") > 0;
    };
    auto makeServer = [&](const QString& name) {
        return openssl(d, QStringList{"req"} + ecKey +
                              QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj",
                                          "/CN=" + name}) &&
               openssl(d, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey",
                           "ca.key", "-CAcreateserial", "-out", name + ".pem", "-days", "2",
                           "-extfile", name + ".ext"});
    };
    // Order matters: signing needs the extension files, ca.pem and ca.key. The first failure skips
    // the rest and leaves the flag false.
    ok_ = writeExt("server", "IP:127.0.0.1,DNS:localhost") &&
          writeExt("other", "DNS:other.example") &&
          writeExt("tiles", "DNS:tile.openstreetmap.org") &&
          openssl(d, QStringList{"req", "-x509"} + ecKey +
                         QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                                     "/CN=Loopback Test CA", "-addext",
                                     "basicConstraints=critical,CA:TRUE", "-addext",
                                     "keyUsage=critical,keyCertSign,cRLSign"}) &&
          makeServer("server") && makeServer("other") && makeServer("tiles");
}

QSslConfiguration TestCa::serverTls(Name name) const {
    const QString base = name == Name::Loopback    ? "server"
                         : name == Name::OtherHost ? "other"
                                                   : "tiles";
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    const auto certs = QSslCertificate::fromPath(dir_.filePath(base + ".pem"));
    QFile keyFile(dir_.filePath(base + ".key"));
    keyFile.open(QIODevice::ReadOnly);
    tls.setLocalCertificate(certs.value(0));
    // The key type must match the "ec" keys requested in the constructor.
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // the server asks no client certificate
    return tls;
}

}  // namespace zv::engine::qt::testing
