#include "engine/qt/fonts/qt_font_engine.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>
#include <memory>

namespace zv::engine::qt {

void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zelbor-vorivi";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process on purpose: destroying it among the static destructors, after
    // Qt's own thread storage is gone, crashes at exit.
    static QGuiApplication* app = std::make_unique<QGuiApplication>(argc, argv).release();
    (void)app;
}

namespace {
struct BundledFont {
    const char* name;
    const char* file;
    bool bold;
};
// Stand-ins for the fonts the screens name; see assets/fonts/README.md.
constexpr BundledFont kBundled[] = {
    {"MyriadPro-Regular", "Carlito-Regular.ttf", false},
    {"ebrima", "NotoSans-Regular.ttf", false},
    {"Helvetica", "LiberationSans-Regular.ttf", false},
    {kSystemFont, "NotoSans-Regular.ttf", false},
    {kSystemFontBold, "NotoSans-Bold.ttf", true},
};
}  // namespace

QtFontEngine::QtFontEngine(const std::string& fontsDir) {
    ensureGuiApplication();
    QHash<QString, QString> loaded;  // file -> family
    for (const auto& f : kBundled) {
        const QString file = QString::fromUtf8(fontsDir.c_str()) + "/" + f.file;
        if (!loaded.contains(file)) {
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList fams =
                id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
            loaded.insert(file, fams.isEmpty() ? QString("Sans Serif") : fams.first());
        }
        families_.insert(QString::fromUtf8(f.name), loaded.value(file));
        bold_.insert(QString::fromUtf8(f.name), f.bold);
    }
}

QFont QtFontEngine::qfont(const std::string& font, double size) const {
    const QString name = QString::fromStdString(font);
    const QString family = families_.value(name, families_.value(kSystemFont));
    QFont f(family);
    // Unhinted outlines measure the same at every scale, so a layout holds when drawn at 2x.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    f.setBold(bold_.value(name, font == kSystemFontBold));
    return f;
}

TextMetrics QtFontEngine::measure(const std::string& font, double size, const std::string& text) {
    auto it = metrics_.find({font, size});
    if (it == metrics_.end())
        it = metrics_.emplace(std::pair{font, size}, QFontMetricsF(qfont(font, size))).first;
    const QFontMetricsF& fm = it->second;
    return {fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size()))),
            fm.height(), fm.ascent()};
}

}  // namespace zv::engine::qt
