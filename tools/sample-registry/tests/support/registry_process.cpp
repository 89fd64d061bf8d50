/*
 * Starts the server executable, either as a background process that tests send requests to or as a
 * run awaited to its end. The constructor learns the port from the server's first output line and
 * records problems in failure_ instead of throwing, so a test checks failure() before it uses the
 * addresses. Both ways of running share the time limit and the Linux tie to the parent's life.
 */
#include "registry_process.h"

#include <QRegularExpression>

#ifdef __linux__
#include <signal.h>
#include <sys/prctl.h>
#endif

#include "support/qt_app.h"

namespace sample_registry::testing {

namespace {

constexpr int kStartTimeoutMs = 15000;

// A test process that dies without running its destructors (a sanitizer's abort) would leave its
// server running; on Linux the server is told to die with it.
void dieWithTheTest(QProcess& process) {
#ifdef __linux__
    // Runs in the child between fork and exec; the setting survives the exec, so it holds for the
    // server itself.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#else
    (void)process;
#endif
}

}  // namespace

RegistryProcess::RegistryProcess(const QStringList& arguments, const QString& scheme)
    : process_(std::make_unique<QProcess>()), scheme_(scheme) {
    ensureQtApp();
    dieWithTheTest(*process_);
    process_->start(SAMPLE_REGISTRY_PATH, QStringList{"--port", "0"} + arguments);
    if (!process_->waitForStarted(kStartTimeoutMs)) {
        failure_ = "cannot start " + QString(SAMPLE_REGISTRY_PATH);
        return;
    }
    const QRegularExpression listening(R"(^listening on 127\.0\.0\.1:(\d+)$)");
    // Output may arrive in pieces, so this waits until a whole line is buffered. The time limit
    // starts anew with each piece.
    while (!process_->canReadLine()) {
        if (!process_->waitForReadyRead(kStartTimeoutMs)) {
            failure_ = "no listening line; errors: " + process_->readAllStandardError();
            return;
        }
    }
    const QString line = QString::fromUtf8(process_->readLine()).trimmed();
    const auto match = listening.match(line);
    if (!match.hasMatch()) {
        failure_ = "unexpected first line: " + line;
        return;
    }
    port_ = static_cast<quint16>(match.captured(1).toUInt());
}

RegistryProcess::~RegistryProcess() {
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(kStartTimeoutMs);
    }
}

QUrl RegistryProcess::url(const QString& encodedPath) const {
    // The path is inserted last: an escape in it such as "%20" would otherwise be taken for a
    // place marker by a later arg().
    return QUrl::fromEncoded(
        QString("%1://127.0.0.1:%2%3").arg(scheme_).arg(port_).arg(encodedPath).toUtf8(),
        QUrl::StrictMode);
}

QUrl RegistryProcess::service(const QString& encodedResource) const {
    return url("/zelbor/services/rest/" + encodedResource);
}

FinishedRun runToEnd(const QStringList& arguments) {
    ensureQtApp();
    QProcess process;
    dieWithTheTest(process);
    process.start(SAMPLE_REGISTRY_PATH, arguments);
    FinishedRun run;
    // Also false when the program could not start; the caller then gets exit code -1 and empty
    // outputs.
    if (!process.waitForFinished(kStartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace sample_registry::testing
