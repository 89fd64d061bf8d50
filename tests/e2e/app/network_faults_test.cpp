// What the network can do wrong, end to end: each fault gives the screen's "Error de Conexión",
// the indicator goes off, nothing stored changes (but the rows a listing stores before its count
// request), and the next tap works as before.
#include <gtest/gtest.h>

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
            true};
}

struct NetworkFault {
    std::string name;
    AppDriverOptions options;
    FaultRoad road = nameSearch();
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
        ASSERT_TRUE(app.tapText("Buscar")) << "attempt " << attempt;
        ASSERT_TRUE(app.waitFor(
            [&] {
                const auto alerts = app.openAlerts();
                return !alerts.empty() && alerts.front().message == "Error de Conexión";
            },
            20000))
            << "attempt " << attempt;
        EXPECT_EQ(app.openAlerts().front().title, "Aviso");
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
AppDriverOptions pastTheBound() {
    AppDriverOptions o = fault("/fault/stream-8");
    o.httpMaxAnswerBytes = 1 << 20;
    return o;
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
                      NetworkFault{"UntrustedCertificate", untrusted()}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zv::e2e
