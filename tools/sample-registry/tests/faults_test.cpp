// Each fault mode spoils the answer in its own way, and only the request that asks for it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

#include "support/app_reader.h"
#include "support/http_get.h"
#include "support/registry_process.h"
#include "support/xml_answer.h"

namespace sample_registry::testing {
namespace {

constexpr auto kResource = "/zelbor/services/rest/ministerio/3";

// "empty" with the default path gives /fault/empty/zelbor/services/rest/ministerio/3. Nothing is
// put between mode and path, so the path has to begin with a slash.
QUrl faulty(const RegistryProcess& server, const QString& mode, const QString& path = kResource) {
    return server.url("/fault/" + mode + path);
}

// SetUp first fetches the resource without a fault and checks that it is readable XML. The tests
// compare with that copy, so a difference can be put down to the fault.
class Fault : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        const HttpResult plain = httpGet(server.url(kResource));
        ASSERT_TRUE(plain.ok());
        whole = plain.body;
        ASSERT_TRUE(readXml(whole));
    }
    RegistryProcess server;
    QByteArray whole;  // the answer without a fault
};

TEST_F(Fault, EmptyAnswersWithNoBody) {
    const HttpResult result = httpGet(faulty(server, "empty"));
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.status, 200);
    EXPECT_TRUE(result.body.isEmpty());
}

TEST_F(Fault, MalformedCutsTheAnswerInsideItsElements) {
    const HttpResult result = httpGet(faulty(server, "malformed"));
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.status, 200);
    // startsWith also accepts an equal body, so the size check is needed to show that something
    // was cut. Finding `<resultado>` shows that the cut comes after real content has begun.
    EXPECT_TRUE(whole.startsWith(result.body));
    EXPECT_LT(result.body.size(), whole.size());
    EXPECT_TRUE(result.body.contains("<resultado>"));
    EXPECT_FALSE(readXml(result.body));
}

TEST_F(Fault, HtmlIsAServerErrorPage) {
    const HttpResult result = httpGet(faulty(server, "html"));
    EXPECT_EQ(result.status, 500);
    EXPECT_TRUE(result.body.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(result.contentType.startsWith("text/html"));
    EXPECT_FALSE(readXml(result.body));  // the page's <meta> is never closed
}

TEST_F(Fault, XhtmlIsAServerErrorPageThatParses) {
    const HttpResult result = httpGet(faulty(server, "xhtml"));
    EXPECT_EQ(result.status, 500);
    EXPECT_TRUE(result.body.startsWith("<?xml"));
    const AppReading reading = readAsTheApp(result.body);
    ASSERT_TRUE(reading.answer) << reading.error.value_or("");
    // The page parses without an error, so a client can tell it from an answer only by the status
    // or by the missing `resultado`.
    EXPECT_TRUE(reading.answer->field("resultado").isAbsent());
    EXPECT_FALSE(reading.answer->path({"body", "h1"}).isAbsent());
}

TEST_F(Fault, StreamSendsAWholeListingOfTheSizeAsked) {
    const HttpResult result = httpGet(faulty(server, "stream-3"));
    ASSERT_TRUE(result.ok()) << result.errorText.toStdString();
    EXPECT_EQ(result.status, 200);
    // 3 << 20 is 3,145,728 bytes. The body must reach that size and may pass it by less than 4096
    // bytes, which leaves room to finish the listing.
    EXPECT_GE(result.body.size(), 3 << 20);
    EXPECT_LT(result.body.size(), (3 << 20) + 4096);
    const AppReading reading = readAsTheApp(result.body);
    ASSERT_TRUE(reading.answer) << reading.error.value_or("");
    const auto rows = reading.answer->path({"establecimientos", "establecimientoReducido"});
    // The count given in the answer has to match the rows really sent, even in a listing made to
    // fill a size.
    EXPECT_TRUE(reading.answer->field("cantidadDeResultados") ==
                std::to_string(rows.asList().size()));
}

TEST_F(Fault, GzipSendsTheSameListingCompressed) {
    const HttpResult plain = httpGet(faulty(server, "stream-3"));
    const HttpResult gzip = httpGet(faulty(server, "gzip-3"));
    ASSERT_TRUE(gzip.ok()) << gzip.errorText.toStdString();
    EXPECT_EQ(gzip.status, 200);
    // The bodies are compared after decompression. This also needs the listing to come out the
    // same on both requests.
    EXPECT_EQ(gzip.body, plain.body);
}

TEST_F(Fault, GzipCorruptDoesNotDecode) {
    for (const auto& [mode, status] :
         {std::pair{"gzip-corrupt", 200}, {"gzip-corrupt-404", 404}, {"gzip-corrupt-500", 500}}) {
        const HttpResult result = httpGet(faulty(server, mode));
        EXPECT_EQ(result.error, QNetworkReply::UnknownContentError)
            << mode << ": " << result.errorText.toStdString();
        // The status line arrives before the body, so the status is known even though the body
        // cannot be decoded.
        EXPECT_EQ(result.status, status) << mode;
    }
}

TEST_F(Fault, AWordAfterTheModeSpoilsOnlyTheResourcesThatHoldIt) {
    const QString mode = "empty@ministerio";
    EXPECT_TRUE(httpGet(faulty(server, mode)).body.isEmpty());
    const HttpResult other =
        httpGet(faulty(server, mode, "/zelbor/services/rest/noticia/buscar?cantidad=10"));
    // This path does not hold "ministerio", so its answer comes through unspoiled under the same
    // mode.
    EXPECT_TRUE(readXml(other.body));
    // An "@" with no word after it is refused, not taken as a match for every path.
    EXPECT_EQ(httpGet(faulty(server, "empty@")).status, 404);
}

TEST_F(Fault, CloseHangsUpInTheMiddleOfTheAnswer) {
    const HttpResult result = httpGet(faulty(server, "close"));
    EXPECT_EQ(result.error, QNetworkReply::RemoteHostClosedError) << result.errorText.toStdString();
    EXPECT_LT(result.body.size(), whole.size());
}

TEST_F(Fault, DelayAnswersRightButLate) {
    const HttpResult result = httpGet(faulty(server, "delay-700"));
    EXPECT_TRUE(result.ok());
    // Only the lower bound is checked, as a busy machine may add any amount of time.
    EXPECT_GE(result.elapsedMs, 700);
    EXPECT_EQ(result.body, whole);
}

TEST_F(Fault, DelayedAnswersDoNotHoldUpOthers) {
    QElapsedTimer clock;
    clock.start();
    QNetworkAccessManager manager;
    // The reply is declared after the manager and so is destroyed before it; the manager is the
    // parent of its replies and would otherwise delete this one first.
    std::unique_ptr<QNetworkReply> slow(manager.get(QNetworkRequest(faulty(server, "delay-1500"))));
    const HttpResult quick = httpGet(server.url(kResource));
    EXPECT_TRUE(quick.ok());
    // The clock started before the slow request, so waiting for that one would take at least 1500
    // ms and break the limit of 1000.
    EXPECT_LT(clock.elapsed(), 1000);
    slow->abort();
}

TEST_F(Fault, ServerCarriesOnWhenTheClientLeavesDuringADelay) {
    {
        // Leaving this block destroys the reply and the manager, so the client is gone after about
        // 100 ms while the delay of 400 ms is still running.
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(
            manager.get(QNetworkRequest(faulty(server, "delay-400"))));
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        reply->abort();
    }
    QEventLoop wait;
    // 100 + 600 ms is well beyond 400, so the server has already had to deal with the lost client
    // when the next request comes.
    QTimer::singleShot(600, &wait, &QEventLoop::quit);  // past the delay's end
    wait.exec();
    const HttpResult after = httpGet(server.url(kResource));
    EXPECT_TRUE(after.ok());
    EXPECT_EQ(after.body, whole);
}

TEST_F(Fault, AppliesToEveryRequestAndOnlyToIt) {
    for (const char* path : {"/zelbor/services/rest/noticia/buscar?cantidad=10",
                             "/zelbor/services/rest/establecimiento/buscar?nombre=hospital",
                             "/zelbor/services/rest/profesional/cantidadMatriculas?"}) {
        EXPECT_TRUE(httpGet(faulty(server, "empty", path)).body.isEmpty()) << path;
        // The same path without the prefix, asked right after the spoiled one, shows that a fault
        // leaves nothing behind in the server.
        EXPECT_TRUE(readXml(httpGet(server.url(path)).body)) << path;
    }
}

TEST_F(Fault, UnknownModeIsNotFound) {
    // Near misses: numbers that are missing, negative or one past a limit (delay-600001,
    // stream-1025), and statuses such as 200 and 600. In "slow@ministerio" the word does match the
    // path, yet the unknown mode is still refused.
    for (const char* mode :
         {"slow", "delay-", "delay-x", "delay--5", "delay-600001", "stream-0", "stream-1025",
          "gzip-0", "gzip-1025", "gzip-corrupt-1", "gzip-corrupt-200", "gzip-corrupt-600",
          "xhtml-1", "slow@ministerio"}) {
        EXPECT_EQ(httpGet(faulty(server, mode)).status, 404) << mode;
    }
}

}  // namespace
}  // namespace sample_registry::testing
