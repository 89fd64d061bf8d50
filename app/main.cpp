// zelbor-vorivi: the app on the desktop. Reads the settings, makes the Qt platform and runs the
// shell's start sequence on its engine.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/app_start.h"
#include "app/settings.h"
#include "engine/font_engine.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"

extern char** environ;

namespace {

std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return env;
}

// Resident memory of this process in kilobytes, from /proc.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

zv::engine::qt::QtPlatformOptions platformOptions(const zv::app::Settings& s) {
    zv::engine::qt::QtPlatformOptions o;
    o.platformName = s.platformName;
    o.http.extraCaFile = s.caFile;
    if (s.fixedPosition) {
        o.location.fixedPosition =
            zv::engine::qt::GeoPoint{s.fixedPosition->latitude, s.fixedPosition->longitude};
    }
    if (s.windowWidth > 0) o.windowSize = QSize(s.windowWidth, s.windowHeight);
    return o;
}

// Checked before the run: a format that no image writer knows would be found only when the
// screenshot is due. Returns an error text, empty when the format is known.
std::string screenshotFormatError(const std::string& file) {
    const QByteArray suffix = QFileInfo(QString::fromStdString(file)).suffix().toLower().toLatin1();
    const QList<QByteArray> known = QImageWriter::supportedImageFormats();
    if (known.contains(suffix)) return {};
    std::string error = suffix.isEmpty()
                            ? "--screenshot=" + file + " has no image format as its suffix"
                            : "unknown screenshot format \"" + suffix.toStdString() + "\"";
    error += " (known:";
    for (const QByteArray& format : known) error += " " + format.toStdString();
    return error + ")";
}

int refuse(const std::string& error) {
    std::cerr << "zelbor-vorivi: " << error << "\n\n" << zv::app::usage();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto read = zv::app::readSettings(environment(), args, ZV_DEFAULT_ASSETS_ROOT);
    if (read.help) {
        std::cout << zv::app::usage();
        return 0;
    }
    if (!read.error.empty()) return refuse(read.error);
    const zv::app::Settings& settings = read.settings;
    if (!settings.screenshotFile.empty()) {
        if (auto e = screenshotFormatError(settings.screenshotFile); !e.empty()) return refuse(e);
    }

    // Chromium's sandbox cannot start as root; a normal user keeps it.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web engine is loaded with the first web view (see QtWebPopup), which also sets up the
    // shared GL context it needs; the start-up stays on the raster engine.
    QApplication app(argc, argv);
    QApplication::setApplicationName("zelbor-vorivi");
    // Qt has taken its own arguments out of argv: a word left after one of them is stray too.
    if (auto e = zv::app::strayArgument({argv + 1, argv + argc}); !e.empty()) return refuse(e);

    zv::engine::resources::setRoot(settings.assetsRoot);
    if (!zv::engine::resources::exists("assets/fonts/NotoSans-Regular.ttf")) {
        std::cerr << "zelbor-vorivi: no assets/ under " << settings.assetsRoot
                  << " (see --assets-root)\n";
        return 2;
    }
    auto fonts =
        std::make_shared<zv::engine::qt::QtFontEngine>(settings.assetsRoot + "/assets/fonts");
    zv::engine::fonts::install(fonts);

    zv::engine::qt::QtPlatform platform(platformOptions(settings), fonts);
    if (!settings.caFile.empty() && !platform.httpClient().extraCasLoaded()) {
        std::cerr << "zelbor-vorivi: no certificate in " << settings.caFile << "\n";
        return 2;
    }
    // Kept for the whole run; it goes before the platform and its engine.
    const auto state =
        zv::app::start(platform.engine(), {settings.serviceBase, settings.supportAddress});

    if (settings.reportStartup) {
        platform.window().setFirstPaintListener([&sinceStart] {
            std::printf("first frame after %.1f ms, resident memory %.1f MB\n",
                        static_cast<double>(sinceStart.nsecsElapsed()) / 1e6,
                        residentKb() / 1024.0);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }
    if (!settings.screenshotFile.empty()) {
        // The loop steps frames only while something moves: an empty per-frame listener keeps
        // them coming until the count is reached, so that a still screen is shot too.
        const auto keepStepping = platform.engine().frames().add([](double) {});
        platform.setFrameListener([&platform, &settings, keepStepping](long frame) {
            if (frame != settings.screenshotAfterFrames) return;
            platform.engine().frames().remove(keepStepping);
            const bool saved =
                platform.window().grab().save(QString::fromStdString(settings.screenshotFile));
            if (!saved)
                std::cerr << "zelbor-vorivi: could not write " << settings.screenshotFile << "\n";
            // Queued: the first frame is stepped before the loop runs, and an exit asked for then
            // would be lost.
            QTimer::singleShot(0, qApp, [saved] { QCoreApplication::exit(saved ? 0 : 1); });
        });
    }
    platform.start();
    return QApplication::exec();
}
