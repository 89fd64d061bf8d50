// Draws every image of the app into the given assets folder, at 1x and "@2x".
//
//     assetgen <assets-dir>
//
// The output is the same bytes on every run: outlines come from fixed Debian fonts, nothing
// reads the clock or the screen, and the PNG writer gets fixed settings.

#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>

#include "tools/assetgen/asset.h"
#include "tools/assetgen/render.h"
#include "tools/assetgen/text.h"

int main(int argc, char** argv) {
    // No window is shown; the offscreen platform is enough for fonts and painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: assetgen <assets-dir>\n";
        return EXIT_FAILURE;
    }
    if (const QString error = assetgen::loadFonts(); !error.isEmpty()) {
        err << "assetgen: " << error << "\n";
        return EXIT_FAILURE;
    }
    const auto assets = assetgen::catalogue();
    if (const QString error = assetgen::writeAll(assets, args.at(1)); !error.isEmpty()) {
        err << "assetgen: " << error << "\n";
        return EXIT_FAILURE;
    }
    QTextStream(stdout) << "assetgen: wrote " << assets.size() * std::size(assetgen::kScales)
                        << " images to " << args.at(1) << "\n";
    return EXIT_SUCCESS;
}
