// sample-registry: serves the registry web services on 127.0.0.1 with fictional data.
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>
#include <memory>

#include "dataset.h"
#include "http_front.h"
#include "request_log.h"
#include "server_options.h"
#include "tls_files.h"

using namespace sample_registry;

namespace {

int fail(const QString& message) {
    std::fputs(qPrintable("sample-registry: " + message + "\n"), stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const OptionsOutcome outcome = parseOptions(app.arguments());
    if (!outcome.options) {
        std::fputs(qPrintable(outcome.message), outcome.exitCode == 0 ? stdout : stderr);
        return outcome.exitCode;
    }
    const ServerOptions& options = *outcome.options;

    ServiceSettings settings;
    settings.successWord = options.successWord;
    settings.listingRows = options.large ? kLargeListingRows : 0;
    RegistryHttpServer server(
        RegistryService(std::make_shared<const Dataset>(makeDataset()), settings));

    if (options.tls()) {
        const TlsSetup tls = serverTls(options.certificateFile, options.keyFile);
        if (!tls.configuration) return fail(tls.error);
        server.sslSetup(*tls.configuration);
    }
    quint16 port = 0;
    if (options.requestLog.isEmpty()) {
        port = server.listen(QHostAddress::LocalHost, options.port);
    } else {
        // The HTTP server takes its connections from a listener that logs their request lines.
        // The HTTP server's child, so it goes with it.
        auto* listener = new RequestLoggingServer(&server);
        if (!listener->openLog(options.requestLog)) {
            return fail("cannot write the request log " + options.requestLog);
        }
        if (listener->listen(QHostAddress::LocalHost, options.port)) {
            server.bind(listener);
            port = listener->serverPort();
        }
    }
    if (port == 0) return fail(QString("cannot listen on 127.0.0.1:%1").arg(options.port));

    // The first line of the output is what scripts and tests wait for.
    std::printf("listening on 127.0.0.1:%u\n", static_cast<unsigned>(port));
    std::fflush(stdout);
    return app.exec();
}
