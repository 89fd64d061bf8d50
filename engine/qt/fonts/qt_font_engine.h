#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <map>
#include <string>
#include <utility>

#include "engine/font_engine.h"

namespace zv::engine::qt {

// Makes sure a QGuiApplication exists (fonts need one); headless callers get the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
void ensureGuiApplication();

// Text measured with Qt's font engine and the fonts bundled in assets/fonts, so that the tests and
// the app lay text out alike.
class QtFontEngine : public FontEngine {
  public:
    // Registers the bundled fonts found in fontsDir (assets/fonts).
    explicit QtFontEngine(const std::string& fontsDir);

    TextMetrics measure(const std::string& font, double size, const std::string& text) override;
    // The QFont that draws a font name at a size, in content points.
    QFont qfont(const std::string& font, double size) const;

  private:
    QHash<QString, QString> families_;  // font name -> registered family
    QHash<QString, bool> bold_;
    // Metrics per font and size: making a QFont and its metrics costs more than measuring.
    std::map<std::pair<std::string, double>, QFontMetricsF> metrics_;
};

}  // namespace zv::engine::qt
