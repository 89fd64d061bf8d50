#include "engine/font_engine.h"

namespace zv::engine {

namespace {
// Counts code points, each half the size wide.
class EstimatingFontEngine : public FontEngine {
  public:
    TextMetrics measure(const std::string&, double size, const std::string& text) override {
        double n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return {n * size * 0.5, size * 1.2, size * 0.95};
    }
};

std::shared_ptr<FontEngine>& installed() {
    static std::shared_ptr<FontEngine> engine = std::make_shared<EstimatingFontEngine>();
    return engine;
}
}  // namespace

void fonts::install(std::shared_ptr<FontEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_shared<EstimatingFontEngine>();
}

FontEngine& fonts::current() {
    return *installed();
}

}  // namespace zv::engine
