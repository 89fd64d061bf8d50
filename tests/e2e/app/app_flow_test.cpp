// The app as it runs: the Qt platform, real HTTP to the sample registry on loopback, the shell's
// start sequence; from the splash to the home screen with the service's news.
#include <gtest/gtest.h>

#include "engine/display_visitor.h"
#include "engine/font_engine.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/qt/platform/qt_platform.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "qt_wait.h"
#include "support/registry_process.h"
#include "shell/app_start.h"
#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"

namespace {

using zv::engine::qt::testing::waitUntil;

// Every one-line text that is on show.
class ShownTexts : public zv::engine::DisplayVisitor {
  public:
    std::vector<std::string> texts;
    void visit(const zv::engine::Group& g) override {
        for (const auto& c : g.children())
            if (c->isVisible() && c->alpha() > 0) c->accept(*this);
    }
    void visit(const zv::engine::Rectangle&) override {}
    void visit(const zv::engine::Image&) override {}
    void visit(const zv::engine::Text& t) override { texts.push_back(t.text()); }
    void visit(const zv::engine::TextInput&) override {}
};

bool shows(zv::engine::Engine& engine, const std::string& text) {
    ShownTexts v;
    engine.stage()->accept(v);
    return std::find(v.texts.begin(), v.texts.end(), text) != v.texts.end();
}

TEST(AppFlow, SplashFetchesTheNewsAndGoesHome) {
    sample_registry::testing::RegistryProcess registry;
    ASSERT_TRUE(registry.failure().isEmpty()) << registry.failure().toStdString();

    zv::engine::resources::setRoot(ZV_SOURCE_DIR);
    auto fonts = std::make_shared<zv::engine::qt::QtFontEngine>(std::string(ZV_SOURCE_DIR) +
                                                                "/assets/fonts");
    zv::engine::fonts::install(fonts);
    zv::engine::qt::QtPlatform platform({}, fonts);
    const std::string base = "http://127.0.0.1:" + std::to_string(registry.port());
    const auto state = zv::shell::start(platform.engine(), {base, "soporte@zelbor.example"});
    platform.start();

    auto& engine = platform.engine();
    ASSERT_TRUE(waitUntil([&] { return engine.scenes().currentName() == "homeScene"; }, 15000));
    // The first news item of the service, not one of the app's own fallback items.
    ASSERT_FALSE(state->newsData.empty());
    const std::string headline = state->newsData.front().field("titulo").text();
    EXPECT_EQ(headline, "Campaña de vacunación antigripal 2024");
    EXPECT_TRUE(waitUntil([&] { return shows(engine, headline); }, 3000));
    EXPECT_TRUE(shows(engine, "TIRVA"));
    EXPECT_FALSE(platform.activityIndicator().active());
    EXPECT_FALSE(state->tabBarGroup1->isVisible());
}

}  // namespace
