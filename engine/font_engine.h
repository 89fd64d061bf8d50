#pragma once

#include <memory>
#include <string>

namespace zv::engine {

// Font names the screens use beside the named fonts of the resources.
inline constexpr const char* kSystemFont = "native.systemFont";
inline constexpr const char* kSystemFontBold = "native.systemFontBold";

struct TextMetrics {
    double width = 0;   // advance width of the text
    double height = 0;  // the line's height: ascent plus descent
    double ascent = 0;
};

// Measures one line of text. The platform installs the real one (real fonts, so tests and the app
// lay text out alike); without one, a rough fixed-pitch estimate keeps the engine usable.
class FontEngine {
  public:
    virtual ~FontEngine() = default;
    virtual TextMetrics measure(const std::string& font, double size, const std::string& text) = 0;
};

namespace fonts {
void install(std::shared_ptr<FontEngine> engine);
FontEngine& current();
}  // namespace fonts

}  // namespace zv::engine
