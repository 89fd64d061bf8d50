#pragma once

#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace sample_registry::testing {

// One sample-registry process on a free port of 127.0.0.1, for the life of a test.
class RegistryProcess {
  public:
    explicit RegistryProcess(const QStringList& arguments = {}, const QString& scheme = "http");
    ~RegistryProcess();
    RegistryProcess(const RegistryProcess&) = delete;
    RegistryProcess& operator=(const RegistryProcess&) = delete;

    // Empty when the server runs; otherwise what went wrong, with its error output.
    const QString& failure() const { return failure_; }
    quint16 port() const { return port_; }

    // The address of a path under the server, such as "/zelbor/services/rest/ministerio/3";
    // the path is taken as already percent-encoded.
    QUrl url(const QString& encodedPath) const;
    // The same below the service's base path "/zelbor/services/rest/".
    QUrl service(const QString& encodedResource) const;

  private:
    std::unique_ptr<QProcess> process_;
    QString scheme_;
    quint16 port_ = 0;
    QString failure_;
};

// Runs the server with these arguments to its end; its exit code and both outputs.
struct FinishedRun {
    int exitCode = -1;
    QString output;
    QString errors;
};
FinishedRun runToEnd(const QStringList& arguments);

}  // namespace sample_registry::testing
