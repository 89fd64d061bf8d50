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
#include "app/app_start.h"
#include "shell/home/news_view.h"
#include "shell/state/app_state.h"
#include "shell/state/bottom_bar.h"
#include "support/registry_process.h"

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

// The app started on the Qt platform against the sample registry on loopback.
class AppFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(registry.failure().isEmpty()) << registry.failure().toStdString();
        zv::engine::resources::setRoot(ZV_SOURCE_DIR);
        zv::engine::fonts::install(fonts);
        const std::string base = "http://127.0.0.1:" + std::to_string(registry.port());
        state = zv::app::start(platform.engine(), {base, "soporte@zelbor.example"});
        platform.start();
    }
    bool reachedHome() {
        return waitUntil([&] { return engine.scenes().currentName() == "homeScene"; }, 15000);
    }

    sample_registry::testing::RegistryProcess registry;
    std::shared_ptr<zv::engine::qt::QtFontEngine> fonts =
        std::make_shared<zv::engine::qt::QtFontEngine>(std::string(ZV_SOURCE_DIR) +
                                                       "/assets/fonts");
    zv::engine::qt::QtPlatform platform{{}, fonts};
    zv::engine::Engine& engine = platform.engine();
    std::shared_ptr<zv::shell::AppState> state;
};

TEST_F(AppFlow, SplashFetchesTheNewsAndGoesHome) {
    ASSERT_TRUE(reachedHome());
    // The first news item of the service, not one of the app's own fallback items.
    ASSERT_FALSE(state->newsData.empty());
    const std::string headline = state->newsData.front().field("titulo").text();
    EXPECT_EQ(headline, "Campaña de vacunación antigripal 2024");
    EXPECT_TRUE(waitUntil([&] { return shows(engine, headline); }, 3000));
    EXPECT_TRUE(shows(engine, "TIRVA"));
    EXPECT_FALSE(platform.activityIndicator().active());
    EXPECT_FALSE(state->tabBarGroup1->isVisible());
}

TEST_F(AppFlow, StillScreensStepNoFrames) {
    ASSERT_TRUE(reachedHome());
    // Home's one job is the news strip's next advance, 10 s after the strip was built: no wake
    // comes before it.
    const double advanceMs = zv::shell::NewsView::kAdvanceMs;
    for (const std::string screen : {"tirvaScene", "messageScene", "aboutScene", "homeScene"}) {
        const bool home = screen == "homeScene";
        const double asked = platform.now();
        // The screen is built at once, outside an engine event: a frame first brings the
        // engine's clock, which the strip counts from, up to now.
        platform.tick();
        engine.scenes().gotoScene(screen, zv::engine::SceneEffect::CrossFade);
        // Asked from outside an engine event: a frame lets the loop see the change.
        platform.tick();
        const auto still = [&] {
            const auto wake = platform.nextWake();
            return home ? wake && *wake >= asked + advanceMs : !wake;
        };
        ASSERT_TRUE(waitUntil(still, 3000)) << screen;
        ASSERT_EQ(engine.scenes().currentName(), screen);
        const long before = platform.framesStepped();
        waitUntil([] { return false; }, 5000);
        EXPECT_EQ(platform.framesStepped() - before, 0) << screen;
        EXPECT_TRUE(still()) << screen;
    }
}

}  // namespace
