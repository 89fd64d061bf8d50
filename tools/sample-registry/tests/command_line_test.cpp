// The command line: what runs, what is refused and how.
#include <gtest/gtest.h>

#include "support/registry_process.h"

namespace sample_registry::testing {
namespace {

// A command line that must not run. The code is 2 when parseOptions refuses it and 1 when the
// options are fine but a file cannot be used; `says` is just a fragment of the error text.
struct Refusal {
    QStringList arguments;
    int exitCode;
    QString says;
};

TEST(CommandLine, RefusesWhatItCannotRun) {
    const Refusal refusals[] = {
        {{"--success-word", "MAYBE"}, 2, "--success-word is OK or NO_ERROR"},
        {{"--cert", "server.pem"}, 2, "--cert and --key go together"},
        {{"--port", "70000"}, 2, "bad port"},
        {{"--port", "-1"}, 2, "bad port"},
        {{"--colour"}, 2, "Unknown option"},
        {{"extra"}, 2, "unexpected argument"},
        {{"--log-requests", "r.log", "--cert", "c.pem", "--key", "k.pem"},
         2,
         "--log-requests works over HTTP only"},
        {{"--port", "0", "--log-requests", "/nonexistent/dir/r.log"},
         1,
         "cannot write the request log"},
        {{"--port", "0", "--cert", "/nonexistent/c.pem", "--key", "/nonexistent/k.pem"},
         1,
         "cannot read the certificate"},
    };
    for (const Refusal& refusal : refusals) {
        const FinishedRun run = runToEnd(refusal.arguments);
        EXPECT_EQ(run.exitCode, refusal.exitCode) << refusal.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(refusal.says)) << run.errors.toStdString();
        // Refusals go to the error stream alone, so standard output stays clear for whoever reads
        // it.
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const FinishedRun run = runToEnd({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // "/fault/" is no option but a path prefix, which the description in the help has to mention
    // too.
    for (const char* option :
         {"--port", "--cert", "--key", "--success-word", "--large", "--log-requests", "/fault/"}) {
        EXPECT_TRUE(run.output.contains(option)) << option;
    }
}

TEST(CommandLine, PortTakenIsAnError) {
    // `first` lives until the end of the test and so holds its port while the second run tries to
    // take it.
    RegistryProcess first;
    ASSERT_EQ(first.failure(), "");
    const FinishedRun second = runToEnd({"--port", QString::number(first.port())});
    EXPECT_EQ(second.exitCode, 1);
    // The fragment stops before the port number, which can differ from run to run.
    EXPECT_TRUE(second.errors.contains("cannot listen on 127.0.0.1:"))
        << second.errors.toStdString();
}

}  // namespace
}  // namespace sample_registry::testing
