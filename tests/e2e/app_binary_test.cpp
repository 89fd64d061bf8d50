// The desktop binary's tools, run as a person runs them: each ends by itself, with its code.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace zv::app {
namespace {

// When `ended` is false the process was killed or never started, and `code` means nothing; the
// tests assert `ended` before they look at `code`.
struct Ended {
    bool ended = false;
    int code = -1;
    QByteArray err;
};

// Lays `variables`, written NAME=value, over the test process's own environment. The caller's
// arguments follow the default --service-base, so a test that passes its own gives that option
// twice, with its own last.
Ended runApp(const QStringList& arguments, const QStringList& variables = {}) {
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Splits at the first '=' alone: "A=b=c" sets A to "b=c".
    for (const QString& v : variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
    app.setProcessEnvironment(env);
    // No registry: the splash's news request fails on loopback at once.
    app.start(ZV_APP_BINARY, QStringList{"--service-base=http://127.0.0.1:9"} + arguments);
    Ended run;
    run.ended = app.waitForFinished(10000);
    // The second wait lets the killed process finish before `app` is destroyed.
    if (!run.ended) {
        app.kill();
        app.waitForFinished();
    }
    run.code = app.exitCode();
    run.err = app.readAllStandardError();
    return run;
}

TEST(AppBinary, AScreenshotAfterAnyNumberOfFramesEnds) {
    for (const int frames : {1, 2, 5}) {
        SCOPED_TRACE(frames);
        // A new directory for each count, so a shot left by an earlier run cannot pass for this
        // one.
        QTemporaryDir dir;
        const QString shot = dir.filePath("shot.png");
        const Ended run = runApp({"--window=320x480", "--screenshot=" + shot,
                                  "--screenshot-after=" + QString::number(frames)});
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        // A missing or unreadable file loads as a null image of size 0 x 0, so this also checks
        // that the shot was written.
        EXPECT_EQ(QImage(shot).size(), QSize(320, 480));
    }
}

// Each is refused before the run, by name, with the usage.
TEST(AppBinary, ARefusedCommandLineSaysWhyAndShowsTheUsage) {
    const std::pair<QStringList, const char*> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unknown argument \"stray\""},
        // -reverse is Qt's and takes no value: the word after it is stray.
        {{"-reverse", "stray"}, "unknown argument \"stray\""},
        {{"--screenshot-after=5"}, "--screenshot-after needs --screenshot=FILE"},
        {{"--screenshot=shot.foo"}, "unknown screenshot format \"foo\""},
        {{"--service-base=http://10.0.0.1"}, "localhost, 127.0.0.0/8 or [::1]"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Ended run = runApp(arguments);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(error)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: zelbor-vorivi")) << run.err.toStdString();
    }
}

TEST(AppBinary, TheHelpEndsWell) {
    // Started without runApp, which keeps only standard error: the help goes to standard output,
    // the usage after a refusal to standard error.
    QProcess app;
    app.start(ZV_APP_BINARY, {"--help"});
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(app.readAllStandardOutput().contains("Usage: zelbor-vorivi"));
}

// Both variables contradict an option given here. Code 0, where a refused command line gives 2,
// shows that their values do not stop the run.
TEST(AppBinary, TheCommandLineWinsOverABadVariable) {
    QTemporaryDir dir;
    const QString shot = dir.filePath("shot.png");
    const Ended run = runApp({"--platform=Android", "--service-base=http://127.0.0.1:9",
                              "--screenshot=" + shot, "--screenshot-after=2"},
                             {"ZV_PLATFORM=Windows", "ZV_SERVICE_BASE=http://registry.example"});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
}

}  // namespace
}  // namespace zv::app
