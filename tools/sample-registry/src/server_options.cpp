/*
 * Turns the argument list into options to run with, or into a text and an exit code, and prints
 * nothing itself. The checks run in order and the first failure returns, so one usage error is
 * reported at a time. Help is looked at before stray arguments and option values, so it wins over
 * a bad port, but not over an unknown option.
 */
#include "server_options.h"

#include <QCommandLineParser>

#include "status_words.h"

namespace sample_registry {

namespace {

OptionsOutcome usageError(const QString& message) {
    return {std::nullopt, message + "\n", 2};
}

}  // namespace

OptionsOutcome parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A local registry web service with fictional data. Answers the requests under "
        "/zelbor/services/rest/ on 127.0.0.1; a path that starts with /fault/<mode> gets a "
        "spoiled answer: delay-<ms>, empty, malformed, html, xhtml, close, stream-<MB>, gzip-<MB> "
        "or gzip-corrupt[-<status>]; "
        "<mode>@<word> spoils only the requests whose resource path holds <word>.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption port("port", "Port on 127.0.0.1; 0 picks a free one (default 8080).",
                                  "port", "8080");
    const QCommandLineOption cert("cert", "Serve HTTPS with this PEM certificate (chain).", "file");
    const QCommandLineOption key("key", "The PEM private key of --cert.", "file");
    const QCommandLineOption successWord(
        "success-word",
        "The `resultado` of a found establishment, pharmacy or drugstore: OK "
        "(default) or NO_ERROR.",
        "word", kOk);
    const QCommandLineOption large("large", "Every listing answers 50,000 rows.");
    const QCommandLineOption logRequests(
        "log-requests", "Write each request line, exactly as it arrived, to this file (HTTP only).",
        "file");
    parser.addOptions({help, port, cert, key, successWord, large, logRequests});

    // parse() reports a failure through its result, where process() would print and end the
    // program; this leaves both to the caller.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) return {std::nullopt, parser.helpText(), 0};
    if (!parser.positionalArguments().isEmpty()) {
        return usageError("unexpected argument: " + parser.positionalArguments().front());
    }

    ServerOptions options;
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    // "-1" fails the conversion. 70000 converts, so the range test has to stop it: the cast below
    // would turn it into 4464.
    if (!portOk || portNumber > 65535) return usageError("bad port: " + parser.value(port));
    options.port = static_cast<quint16>(portNumber);
    options.certificateFile = parser.value(cert);
    options.keyFile = parser.value(key);
    // The two differ in emptiness when just one was given. An option passed with an empty value
    // counts as not given.
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty()) {
        return usageError("--cert and --key go together");
    }
    options.successWord = parser.value(successWord);
    if (options.successWord != kOk && options.successWord != kNoError) {
        return usageError("--success-word is OK or NO_ERROR, not " + options.successWord);
    }
    options.large = parser.isSet(large);
    options.requestLog = parser.value(logRequests);
    // Over TLS the bytes on the socket are not the request lines.
    if (!options.requestLog.isEmpty() && options.tls()) {
        return usageError("--log-requests works over HTTP only");
    }
    return {options, {}, 0};
}

}  // namespace sample_registry
