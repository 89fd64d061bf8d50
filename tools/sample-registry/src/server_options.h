#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sample_registry {

struct ServerOptions {
    quint16 port = 8080;  // 0: any free port
    QString certificateFile;
    QString keyFile;
    QString successWord = "OK";
    bool large = false;
    QString requestLog;  // where each request line goes as it arrived; empty for none

    bool tls() const { return !certificateFile.isEmpty(); }
};

// What the command line asks for: options to run with, or a text to print and an exit code
// (the help with 0, a usage error with 2).
struct OptionsOutcome {
    std::optional<ServerOptions> options;
    QString message;
    int exitCode = 0;
};

OptionsOutcome parseOptions(const QStringList& arguments);

}  // namespace sample_registry
