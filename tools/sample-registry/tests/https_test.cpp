// HTTPS with a certificate from a test CA made at test time: trusted, the answers come; not
// trusted, the connection fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include "support/http_get.h"
#include "support/registry_process.h"
#include "support/xml_answer.h"

namespace sample_registry::testing {
namespace {

// Runs openssl in `dir`; false (with its errors in the test output) when it fails.
bool openssl(const QString& dir, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start("openssl", arguments);
    // waitForFinished is also false when the program could not be started, so a machine without
    // openssl ends up here as well.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "openssl " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        // ADD_FAILURE records the failure but does not return; the false lets the caller's
        // ASSERT_TRUE end SetUp.
        return false;
    }
    return true;
}

// SetUp makes a CA, then a server key with a signing request, then has the CA sign it. Each
// openssl call after the first relies on files written earlier, so the order is fixed.
class Https : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path();
        QFile extensions(d + "/server.ext");
        ASSERT_TRUE(extensions.open(QIODevice::WriteOnly));
        // The client compares the host in the URL with subjectAltName, so the address must be
        // listed here or the check would fail even with a trusted CA.
        extensions.write(
            "basicConstraints=CA:FALSE\n"
            "keyUsage=critical,digitalSignature,keyEncipherment\n"
            "extendedKeyUsage=serverAuth\n"
            "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        // Closing flushes what QFile still buffers, before openssl reads the file.
        extensions.close();
        ASSERT_TRUE(
            openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                        "/CN=Sample Registry Test CA", "-keyout", "ca.key", "-out", "ca.pem"}));
        ASSERT_TRUE(openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                                "-keyout", "server.key", "-out", "server.csr"}));
        ASSERT_TRUE(openssl(
            d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem"}));
        ca = QSslCertificate::fromPath(d + "/ca.pem");
        ASSERT_EQ(ca.size(), 1);
        // Created here and not as a plain member, because the certificate and key must exist
        // before the server starts.
        server = std::make_unique<RegistryProcess>(
            QStringList{"--cert", d + "/server.pem", "--key", d + "/server.key"}, "https");
        ASSERT_EQ(server->failure(), "");
    }

    // Declared before `server`, so the directory is removed only after the server object is gone.
    QTemporaryDir dir;
    QList<QSslCertificate> ca;
    std::unique_ptr<RegistryProcess> server;
};

TEST_F(Https, AnswersWhenTheCaIsTrusted) {
    const HttpResult result = httpGet(server->service("ministerio/1"), ca);
    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    const auto answer = readXml(result.body);
    ASSERT_TRUE(answer);
    // The word is NO_ERROR although the server runs with its default success word, which covers
    // establishments, pharmacies and drugstores but not ministries.
    EXPECT_EQ(answer->textAt("resultado"), "NO_ERROR");
    EXPECT_EQ(answer->textAt("provincia"), "CABA");
}

TEST_F(Https, FailsWhenTheCaIsNotTrusted) {
    // No CA is passed, so the client has no reason to accept the certificate.
    const HttpResult result = httpGet(server->service("ministerio/1"));
    EXPECT_EQ(result.error, QNetworkReply::SslHandshakeFailedError)
        << result.errorText.toStdString();
    // The handshake fails before any HTTP is exchanged, so there can be no body.
    EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(Https, FaultsWorkOverTls) {
    const HttpResult closed =
        httpGet(server->url("/fault/close/zelbor/services/rest/ministerio/1"), ca);
    // The error must be the one seen over plain HTTP: the hang-up comes after a good handshake and
    // must not look like a certificate problem.
    EXPECT_EQ(closed.error, QNetworkReply::RemoteHostClosedError) << closed.errorText.toStdString();
    const HttpResult late =
        httpGet(server->url("/fault/delay-300/zelbor/services/rest/ministerio/1"), ca);
    EXPECT_TRUE(late.ok());
    EXPECT_GE(late.elapsedMs, 300);
}

}  // namespace
}  // namespace sample_registry::testing
