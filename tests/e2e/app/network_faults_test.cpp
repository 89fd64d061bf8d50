// What the network can do wrong, end to end: each fault gives the screen's "Error de Conexión",
// the indicator goes off, nothing stored changes (but the rows a listing stores before its count
// request), and the next tap works as before.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "app/road_steps.h"

namespace zv::e2e {
namespace {

// Where a person meets the fault: the steps up to the "Buscar" that sends the spoiled request.
struct FaultRoad {
    std::string screen;
    std::vector<Step> steps;
    // The listing stores its rows before it sends its count request; only the report is at stake.
    bool rowsStoredBefore = false;
    // The requests that one "Buscar" sends.
    std::size_t requestsPerTap = 1;
};

FaultRoad nameSearch() {
    return {"buscarTirvaScene",
            {home("TIRVA"), tap("Buscar Establecimiento"), screen("buscarTirvaScene"),
             type("hospital")}};
}

FaultRoad codeLookup() {
    return {"buscarTirvaScene",
            {home("TIRVA"), tap("Buscar Establecimiento"), screen("buscarTirvaScene"),
             tap("Código"), type("10020012345")}};
}

FaultRoad listingCount() {
    return {"listadosReportesTirvaScene",
            {home("TIRVA"), tap("Listados & Reportes"), screen("listadosReportesTirvaScene"),
             tap("Provincia"), pick("Buenos Aires")},
            true,
            2};
}

struct NetworkFault {
    std::string name;
    AppDriverOptions options;
    FaultRoad road = nameSearch();
    // A fault that the app sees as soon as its bytes arrive (in a few milliseconds on loopback)
    // must not wait for the time-out: the alert comes within this of the tap.
    int withinMs = 0;
};

// A certificate for 127.0.0.1 that no authority the app trusts has signed.
QStringList selfSignedCertificate(const QTemporaryDir& dir) {
    const QString cert = dir.filePath("self.pem"), key = dir.filePath("self.key");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", key, "-out", cert});
    openssl.waitForFinished(60000);
    return {"--cert", cert, "--key", key};
}

class NetworkFaults : public ::testing::TestWithParam<NetworkFault> {};

TEST_P(NetworkFaults, TheSearchSaysConnectionErrorAndKeepsWorking) {
    auto options = GetParam().options;
    const FaultRoad& road = GetParam().road;
    QTemporaryDir dir;
    if (options.scheme == "https") options.registryArguments = selfSignedCertificate(dir);
    AppDriver app(options);
    ASSERT_EQ(app.failure(), "");
    // The splash's news failed quietly; the search screen is reached as on any day.
    for (const auto& s : road.steps) {
        ASSERT_TRUE(walk(app, s)) << describe(s) << " on " << app.currentScreen();
    }
    const shell::SceneStack stack = app.state().sceneTableTirva;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::size_t requestsBefore = app.requestLines().size();
        QElapsedTimer sinceTap;
        sinceTap.start();
        ASSERT_TRUE(app.tapText("Buscar")) << "attempt " << attempt;
        ASSERT_TRUE(app.waitFor(
            [&] {
                const auto alerts = app.openAlerts();
                return !alerts.empty() && alerts.front().message == "Error de Conexión";
            },
            20000))
            << "attempt " << attempt;
        if (GetParam().withinMs > 0) {
            EXPECT_LT(sinceTap.elapsed(), GetParam().withinMs);
        }
        EXPECT_EQ(app.openAlerts().front().title, "Aviso");
        ASSERT_TRUE(app.waitUntilQuiet());
        // One alert for one request: nothing is sent again or told twice.
        EXPECT_EQ(app.openAlerts().size(), 1u);
        if (options.scheme == "http") {
            EXPECT_EQ(app.requestLines().size() - requestsBefore, road.requestsPerTap);
        }
        EXPECT_FALSE(app.platform().activityIndicator().active());
        EXPECT_EQ(app.state().dataTableTirva.empty(), !road.rowsStoredBefore);
        EXPECT_TRUE(app.state().reportTableTirva.empty());
        EXPECT_EQ(app.state().sceneTableTirva, stack);
        EXPECT_EQ(app.currentScreen(), road.screen);
        app.closeAlerts();
        ASSERT_TRUE(app.waitUntilQuiet());
    }
}

AppDriverOptions fault(std::string path, int timeoutMs = 30000) {
    AppDriverOptions o;
    o.basePath = std::move(path);
    o.httpTimeoutMs = timeoutMs;
    return o;
}

// A long answer that streams past a small bound.
AppDriverOptions pastTheBound(std::string path = "/fault/stream-8") {
    AppDriverOptions o = fault(std::move(path));
    o.httpMaxAnswerBytes = 1 << 20;
    return o;
}

constexpr int kPromptlyMs = 1000;

std::string faultName(const ::testing::TestParamInfo<NetworkFault>& info) {
    return info.param.name;
}

AppDriverOptions untrusted() {
    AppDriverOptions o;
    o.scheme = "https";
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, NetworkFaults,
    ::testing::Values(NetworkFault{"PastTheTimeOut", fault("/fault/delay-4000", 1500)},
                      NetworkFault{"EmptyAnswer", fault("/fault/empty")},
                      NetworkFault{"MalformedXml", fault("/fault/malformed")},
                      NetworkFault{"HtmlErrorPage", fault("/fault/html")},
                      NetworkFault{"CutConnection", fault("/fault/close")},
                      NetworkFault{"XhtmlErrorPageOnASearch", fault("/fault/xhtml")},
                      NetworkFault{"XhtmlErrorPageOnALookup", fault("/fault/xhtml"), codeLookup()},
                      NetworkFault{"XhtmlErrorPageOnAListingsCount",
                                   fault("/fault/xhtml@cantidadEstablecimientos"), listingCount()},
                      NetworkFault{"PastTheAnswerBound", pastTheBound()},
                      // 8 MB decoded from some 50 kB on the wire.
                      NetworkFault{"GzipPastTheAnswerBound", pastTheBound("/fault/gzip-8"),
                                   nameSearch(), kPromptlyMs},
                      NetworkFault{"CorruptGzip", fault("/fault/gzip-corrupt@establecimiento"),
                                   nameSearch(), kPromptlyMs},
                      // An error page whose 4 MB of gzip stop decoding after the first rows.
                      NetworkFault{"CorruptGzipUnder404",
                                   fault("/fault/gzip-corrupt-404@establecimiento"), nameSearch(),
                                   kPromptlyMs},
                      NetworkFault{"CorruptGzipUnder500",
                                   fault("/fault/gzip-corrupt-500@establecimiento"), nameSearch(),
                                   kPromptlyMs},
                      // 1 GB decoded from some 6 MB, past the app's own bound.
                      NetworkFault{"GzipBomb", fault("/fault/gzip-1024@establecimiento"),
                                   nameSearch(), kPromptlyMs},
                      NetworkFault{"UntrustedCertificate", untrusted()}),
    faultName);

// An error page whose gzip stops decoding, under the 4xx statuses that Qt names no error of their
// own for: their error's code is the one that Qt would give a failed decoding.
NetworkFault corruptGzipUnder(int status) {
    const std::string code = std::to_string(status);
    return {"CorruptGzipUnder" + code, fault("/fault/gzip-corrupt-" + code + "@establecimiento"),
            nameSearch(), kPromptlyMs};
}

INSTANTIATE_TEST_SUITE_P(UnnamedStatuses, NetworkFaults,
                         ::testing::Values(corruptGzipUnder(402), corruptGzipUnder(422),
                                           corruptGzipUnder(429), corruptGzipUnder(451)),
                         faultName);

// A compressed answer far longer than its bytes on the wire is still an answer when it decodes
// within the bound: 12 MB of listing from some 70 kB.
TEST(CompressedAnswer, ALongListingThatCompressesWellIsShown) {
    AppDriver app(fault("/fault/gzip-12"));
    ASSERT_EQ(app.failure(), "");
    for (const auto& s : nameSearch().steps) ASSERT_TRUE(walk(app, s)) << describe(s);
    ASSERT_TRUE(app.tapText("Buscar"));
    ASSERT_TRUE(app.waitForScreen("listViewTirvaScene", 20000)) << app.currentScreen();
    EXPECT_TRUE(app.openAlerts().empty());
    EXPECT_GT(app.state().dataTableTirva.size(), 70000u);
}

}  // namespace
}  // namespace zv::e2e
