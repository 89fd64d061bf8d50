#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdint>
#include <optional>

#include "compressed_body.h"
#include "engine/qt/platform/qt_http.h"
#include "loopback_server.h"
#include "qt_wait.h"
#include "test_ca.h"

namespace zv::engine::qt {
namespace {

using testing::LoopbackServer;
using testing::waitUntil;

// Runs every completion at once, as the engine's deliver would between events.
Deliver direct() {
    return [](std::function<void()> fn) { fn(); };
}

std::optional<HttpResponse> fetch(QtHttp& http, const std::string& url, int waitMs = 10000) {
    std::optional<HttpResponse> got;
    http.get(url, [&](const HttpResponse& r) { got = r; });
    waitUntil([&] { return got.has_value(); }, waitMs);
    return got;
}

std::string local(quint16 port, const char* scheme = "http") {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) +
           "/zelbor/services/rest/noticia/buscar?cantidad=10";
}

TEST(QtHttp, ReturnsTheAnswerTextWhateverTheStatus) {
    struct Case {
        int status;
        QByteArray body;
    };
    for (const Case& c :
         {Case{200, "<Noticias/>"}, Case{404, "not here"}, Case{500, "broken"}, Case{200, ""},
          Case{400, "bad request"}, Case{401, "who"}, Case{403, "denied"}, Case{405, "no"},
          Case{409, "conflict"}, Case{410, "gone"}, Case{418, "teapot"}, Case{429, "slow down"},
          Case{501, "not done"}, Case{502, "bad gateway"}, Case{503, "busy"}}) {
        LoopbackServer server;
        server.setAnswer(c.status, c.body);
        QtHttp http({}, direct());
        const auto r = fetch(http, local(server.port()));
        ASSERT_TRUE(r) << c.status;
        EXPECT_FALSE(r->isError) << c.status;
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->text, c.body.toStdString());
        ASSERT_EQ(server.requests().size(), 1u);
        // The path and query arrive as given, and the request has no body of its own.
        EXPECT_TRUE(server.requests()[0].startsWith(
            "GET /zelbor/services/rest/noticia/buscar?cantidad=10 HTTP/1.1"));
        EXPECT_FALSE(server.requests()[0].contains("Content-Length"));
    }
}

// An answer is read up to the bound and no further; one past it is not read at all. Long
// answers arrive in many pieces and come out whole.
TEST(QtHttp, AnAnswerPastTheBoundIsATransportError) {
    struct Case {
        std::int64_t bound;
        qsizetype size;
        bool read;
    };
    for (const Case& c : {Case{4096, 4096, true}, Case{4096, 4097, false}, Case{1, 0, true},
                          Case{8 << 20, 6 << 20, true}, Case{1 << 20, 6 << 20, false}}) {
        SCOPED_TRACE(std::to_string(c.bound) + " " + std::to_string(c.size));
        QByteArray body(c.size, 'x');
        for (qsizetype i = 0; i < body.size(); i += 1000) body[i] = static_cast<char>('a' + i % 26);
        LoopbackServer server;
        server.setAnswer(200, body);
        QtHttp http({.maxAnswerBytes = c.bound}, direct());
        const auto r = fetch(http, local(server.port()));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->isError, !c.read);
        EXPECT_TRUE(r->text == (c.read ? body.toStdString() : std::string()));
        EXPECT_EQ(http.pending(), 0u);
    }
}

TEST(QtHttp, OnlyTheErrorOfAnHttpStatusOf400OrMoreIsAnAnswer) {
    using E = QNetworkReply;
    struct Case {
        QNetworkReply::NetworkError error;
        int status;
        bool answer;
    };
    for (const Case& c : {
             Case{E::NoError, 200, true},
             Case{E::NoError, 0, false},
             // What Qt gives the statuses: the server's text.
             Case{E::ProtocolInvalidOperationError, 400, true},
             Case{E::ContentAccessDenied, 403, true},
             Case{E::ContentNotFoundError, 404, true},
             Case{E::UnknownContentError, 429, true},
             Case{E::InternalServerError, 500, true},
             Case{E::ServiceUnavailableError, 503, true},
             Case{E::UnknownServerError, 502, true},
             // Another status's error, or one of Qt's own failures, on a 200.
             Case{E::UnknownContentError, 200, false},
             Case{E::ContentNotFoundError, 200, false},
             Case{E::InternalServerError, 204, false},
             // ... or on an error page: not the status's own error.
             Case{E::UnknownContentError, 404, false},
             Case{E::UnknownContentError, 500, false},
             Case{E::ContentNotFoundError, 500, false},
             Case{E::InternalServerError, 404, false},
             // Transport failures, whatever status came before them.
             Case{E::UnknownContentError, 0, false},
             Case{E::RemoteHostClosedError, 200, false},
             Case{E::RemoteHostClosedError, 500, false},
             Case{E::OperationCanceledError, 404, false},
             Case{E::TimeoutError, 200, false},
             Case{E::InsecureRedirectError, 302, false},
             Case{E::ProxyAuthenticationRequiredError, 407, false},
             Case{E::ProtocolFailure, 200, false},
         }) {
        EXPECT_EQ(isHttpAnswer(c.error, c.status), c.answer) << c.error << " " << c.status;
    }
}

// A deflate-encoded body as a server sends it (Qt's compression minus its length prefix).
QByteArray deflated(const QByteArray& plain) {
    return qCompress(plain, 9).mid(4);
}

// A compressed answer is measured as it decodes, against the bound alone: no check of the ratio
// refuses a long answer under it, and a stream that does not decode ends at once.
TEST(QtHttp, ACompressedAnswerIsBoundAsItDecodes) {
    // One row repeated: some 400 to 1. Hex digits: some 2 to 1, which no ratio check would stop.
    const QByteArray listing = QByteArray("<fila>HOSPITAL DE PRUEBA</fila>").repeated(400000);
    QByteArray digits(3 << 20, '0');
    QRandomGenerator random(7);
    for (char& d : digits) d = "0123456789abcdef"[random.bounded(16)];
    // A zlib header, then a block of a type deflate does not have, then more of the same.
    const QByteArray corrupt = QByteArray("\x78\xda", 2) + QByteArray(4 << 20, '\x06');
    const QByteArray none;
    struct Case {
        const char* name;
        const QByteArray& plain;
        QByteArray body;
        std::int64_t bound;
        bool read;
    };
    for (const Case& c :
         {Case{"12 MB of rows", listing, deflated(listing), 64 << 20, true},
          Case{"those rows past the bound", listing, deflated(listing), 8 << 20, false},
          Case{"3 MB of digits", digits, deflated(digits), 4 << 20, true},
          Case{"those digits past the bound", digits, deflated(digits), 2 << 20, false},
          Case{"a stream that does not decode", none, corrupt, 64 << 20, false}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.setAnswer(200, c.body, "Content-Encoding: deflate\r\n");
        QtHttp http({.maxAnswerBytes = c.bound}, direct());
        QElapsedTimer t;
        t.start();
        const auto r = fetch(http, local(server.port()));
        ASSERT_TRUE(r);
        EXPECT_LT(t.elapsed(), 2000);
        EXPECT_EQ(r->isError, !c.read);
        EXPECT_TRUE(r->text == (c.read ? c.plain.toStdString() : std::string()));
        EXPECT_EQ(http.pending(), 0u);
    }
}

// A gzip-encoded body as a server sends it.
QByteArray gzipped(const QByteArray& plain) {
    return QByteArray::fromStdString(
        testing::compressedBody(plain.toStdString(), testing::Framing::Gzip));
}

// A deflate body without zlib's wrapper, as some servers send it.
QByteArray bareDeflated(const QByteArray& plain) {
    return QByteArray::fromStdString(
        testing::compressedBody(plain.toStdString(), testing::Framing::Bare));
}

// Whatever the status, a body that does not decode or that passes the bound ends the request at
// once as a transport error; a whole page, compressed or not, is the status's answer (but under a
// proxy's 407, which no server's answer has). The statuses are those to which Qt gives an error of
// their own, and others that share the one code of its unnamed 4xx, or of its unnamed 5xx.
TEST(QtHttp, AnErrorPageThatDoesNotDecodeEndsAtOnce) {
    const QByteArray page = "<html><body><h1>Not here</h1></body></html>";
    const QByteArray rows = QByteArray("<fila>HOSPITAL DE PRUEBA</fila>").repeated(400000);
    // A block of a type that deflate does not have, after a gzip or a zlib header.
    const QByteArray junk = QByteArray(4 << 20, '\x06');
    const QByteArray gzipHead("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    const QByteArray zlibHead("\x78\xda", 2);
    constexpr std::int64_t kBound = 8 << 20;
    struct Body {
        const char* name;
        QByteArray sent;
        const char* encoding;
        QByteArray plain;  // what is read; empty: a transport error
    };
    const Body bodies[] = {
        {"a page", page, "", page},
        {"a gzip page", gzipped(page), "gzip", page},
        {"a deflate page", deflated(page), "deflate", page},
        {"a bare deflate page", bareDeflated(page), "deflate", page},
        {"a small corrupt gzip", gzipHead + junk.left(64), "gzip", {}},
        {"a 4 MB corrupt gzip", gzipHead + junk, "gzip", {}},
        {"a gzip page, then corrupt", gzipped(page).chopped(8) + junk, "gzip", {}},
        {"a gzip page cut short", gzipped(page).chopped(8), "gzip", {}},
        {"a 4 MB corrupt deflate", zlibHead + junk, "deflate", {}},
        {"a page in a coding not asked for", page, "br", {}},
        {"a page past the bound", rows.repeated(2), "", {}},
        {"a gzip page past the bound", gzipped(rows), "gzip", {}},
    };
    for (const int status : {200, 201, 400, 401, 402, 407, 403, 404, 405, 409, 410,
                             418, 422, 429, 451, 500, 501, 502, 503, 504, 599}) {
        for (const Body& b : bodies) {
            SCOPED_TRACE(std::to_string(status) + ", " + b.name);
            LoopbackServer server;
            const QByteArray encoding =
                *b.encoding ? QByteArray("Content-Encoding: ") + b.encoding + "\r\n" : "";
            server.setAnswer(status, b.sent, encoding);
            QtHttp http({.maxAnswerBytes = kBound}, direct());
            QElapsedTimer t;
            t.start();
            const auto r = fetch(http, local(server.port()), 5000);
            if (!r) {
                ADD_FAILURE() << "no end after 5 s";
                continue;
            }
            EXPECT_LT(t.elapsed(), 1000);
            const QByteArray read = status == 407 ? QByteArray() : b.plain;
            EXPECT_EQ(r->isError, read.isEmpty());
            EXPECT_TRUE(r->text == read.toStdString()) << r->text.size();
            EXPECT_EQ(r->status, status);
            EXPECT_EQ(http.pending(), 0u);
        }
    }
}

constexpr const char* kTarget = "/zelbor/services/rest/noticia/buscar?cantidad=10";

QByteArray origin(const char* scheme, const char* host, quint16 port) {
    return QByteArray(scheme) + "://" + host + ":" + QByteArray::number(port);
}

TEST(QtHttp, FollowsRedirectsOnTheSameOrigin) {
    LoopbackServer server;
    server.setAnswer(200, "<ok/>");
    const QByteArray moved = "/zelbor/services/rest/noticia/movida";
    for (const QByteArray& location : {moved, origin("http", "127.0.0.1", server.port()) + moved}) {
        server.redirect(kTarget, location);
        QtHttp http({}, direct());
        const auto r = fetch(http, local(server.port()));
        ASSERT_TRUE(r) << location.toStdString();
        EXPECT_FALSE(r->isError);
        EXPECT_EQ(r->status, 200);
        EXPECT_EQ(r->text, "<ok/>");
        EXPECT_TRUE(server.requests().back().startsWith("GET " + moved + " HTTP/1.1"));
    }
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST(QtHttp, ARedirectToAnotherOriginIsNotFollowed) {
    LoopbackServer elsewhere;
    struct Case {
        const char* name;
        const char* scheme;
        const char* host;
        bool samePort;
    };
    for (const Case& c : {Case{"another port", "http", "127.0.0.1", false},
                          Case{"another host", "http", "localhost", true},
                          Case{"another scheme", "https", "127.0.0.1", true},
                          Case{"all three", "https", "localhost", false}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.setAnswer(200, "<ok/>");
        const quint16 port = c.samePort ? server.port() : elsewhere.port();
        server.redirect(kTarget, origin(c.scheme, c.host, port) + kTarget);
        QtHttp http({}, direct());
        const auto r = fetch(http, local(server.port()));
        ASSERT_TRUE(r);
        // The redirect's own text is never taken for the answer: the request failed.
        EXPECT_TRUE(r->isError);
        EXPECT_EQ(r->text, "");
        EXPECT_EQ(server.connections(), 1);
        EXPECT_EQ(server.requests().size(), 1u);
    }
    EXPECT_EQ(elsewhere.connections(), 0);
}

TEST(QtHttp, NoServerIsATransportError) {
    quint16 port;
    {
        LoopbackServer gone;
        port = gone.port();
    }
    QtHttp http({}, direct());
    const auto r = fetch(http, local(port));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
    EXPECT_EQ(r->text, "");
}

TEST(QtHttp, ASilentServerEndsAsATransportErrorAfterTheTimeOut) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    QtHttp http({.timeoutMs = 400}, direct());
    QElapsedTimer t;
    t.start();
    const auto r = fetch(http, local(server.port()));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
    EXPECT_GE(t.elapsed(), 350);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(QtHttp, CancelledRequestRunsNoCompletionAndHangsUp) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    QtHttp http({.timeoutMs = 300}, direct());
    bool called = false;
    const RequestId id =
        http.get(local(server.port()), [&](const HttpResponse&) { called = true; });
    waitUntil([&] { return !server.requests().empty(); });
    http.cancel(id);
    waitUntil([] { return false; }, 600);
    EXPECT_FALSE(called);
    EXPECT_EQ(http.pending(), 0u);
    // The transfer stops too: the connection does not wait for an answer nobody reads.
    EXPECT_EQ(server.hangUps(), 1);
}

TEST(QtHttp, CompletionComesThroughDeliver) {
    LoopbackServer server;
    int delivered = 0;
    QtHttp http({}, [&](std::function<void()> fn) {
        ++delivered;
        fn();
    });
    const auto r = fetch(http, local(server.port()));
    ASSERT_TRUE(r);
    EXPECT_EQ(delivered, 1);
}

class QtHttps : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ca_ = std::make_unique<testing::TestCa>(); }
    static void TearDownTestSuite() { ca_.reset(); }
    static std::unique_ptr<testing::TestCa> ca_;
};
std::unique_ptr<testing::TestCa> QtHttps::ca_;

TEST_F(QtHttps, TrustedByTheExtraCaFile) {
    ASSERT_TRUE(ca_->ok()) << "openssl could not make the test certificates";
    LoopbackServer server(LoopbackServer::Mode::Answer, ca_->serverTls());
    server.setAnswer(200, "<ok/>");
    QtHttp http({.extraCaFile = ca_->caFile().toStdString()}, direct());
    EXPECT_TRUE(http.extraCasLoaded());
    const auto r = fetch(http, local(server.port(), "https"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isError);
    EXPECT_EQ(r->text, "<ok/>");
}

TEST_F(QtHttps, UntrustedCertificateIsATransportError) {
    ASSERT_TRUE(ca_->ok()) << "openssl could not make the test certificates";
    LoopbackServer server(LoopbackServer::Mode::Answer, ca_->serverTls());
    QtHttp http({}, direct());
    const auto r = fetch(http, local(server.port(), "https"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
    EXPECT_EQ(r->text, "");
}

TEST_F(QtHttps, CertificateForAnotherHostIsATransportError) {
    ASSERT_TRUE(ca_->ok()) << "openssl could not make the test certificates";
    LoopbackServer server(LoopbackServer::Mode::Answer,
                          ca_->serverTls(testing::TestCa::Name::OtherHost));
    QtHttp http({.extraCaFile = ca_->caFile().toStdString()}, direct());
    const auto r = fetch(http, local(server.port(), "https"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
}

}  // namespace
}  // namespace zv::engine::qt
