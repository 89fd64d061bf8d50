/*
 * Plays the splash screen on a headless platform: its images appear in turn, the news request goes
 * out, and good and bad answers alike lead to the home screen. SetUp enters the splash without an
 * effect, so a test's clock starts when the screen appears. The tests then move time and answer
 * requests by hand, with a stub as home.
 */
#include <gtest/gtest.h>

#include "engine/testing/headless_platform.h"
#include "shell/splash/splash_screen.h"

using namespace zv;
using namespace zv::shell;
using engine::testing::HeadlessPlatform;

namespace {

struct StubHome : engine::Screen {};

class SplashTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    // Must stay below p, whose engine it takes: members are built in this order and destroyed in
    // reverse.
    AppState state{p.engine(), {.serviceBase = "https://registry.test"}};
    void SetUp() override {
        auto& host = p.engine().scenes();
        p.engine().stage()->insert(host.view());
        host.registerScreen(SplashScreen::kName,
                            [this] { return AppScreen::make<SplashScreen>(state); });
        host.registerScreen("homeScene", [] { return std::make_shared<StubHome>(); });
        host.gotoScene(SplashScreen::kName, engine::SceneEffect::None);
    }
    static std::string news(int items) {
        // With 0 items this still yields an empty Noticias element, a different case from an
        // answer that has none.
        std::string xml = "<respuesta><Noticias>";
        for (int i = 1; i <= items; ++i) {
            xml += "<Noticia><titulo>T" + std::to_string(i) +
                   "</titulo><fecha>1 de mayo</fecha>"
                   "<detalle>Uno\nDos</detalle></Noticia>";
        }
        return xml + "</Noticias></respuesta>";
    }
};

TEST_F(SplashTest, NewsRequestLeavesAboutTwoPointOneSecondsAfterStart) {
    p.advance(2050);
    EXPECT_TRUE(p.requests().empty());
    EXPECT_FALSE(p.indicatorOn());
    p.advance(100);
    ASSERT_EQ(p.requests().size(), 1u);
    EXPECT_EQ(p.requests()[0].url,
              "https://registry.test/zelbor/services/rest/noticia/buscar?cantidad=10");
    EXPECT_TRUE(p.indicatorOn());
}

TEST_F(SplashTest, EveryAnswerGoesHomeWithoutAlert) {
    struct Case {
        const char* name;
        std::string text;
        bool transportError;
        std::size_t items;
    };
    const Case cases[] = {
        {"one item", news(1), false, 1},
        {"twelve items", news(12), false, 12},
        {"no Noticia", news(0), false, 0},
        {"no Noticias", "<respuesta><resultado>OK</resultado></respuesta>", false, 0},
        {"transport error", "", true, 0},
        {"empty answer", "", false, 0},
        {"not XML", "<html><body>Error 500", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old entry shows that the list is replaced even when the request fails: it must end
        // with 0 items, not 1.
        state.newsData = {kit::SimplifiedElement::Text("stale")};
        p.engine().scenes().gotoScene(SplashScreen::kName, engine::SceneEffect::None);
        p.advance(2200);
        // Requests pile up from case to case, so the newest is the last.
        const std::size_t i = p.requests().size() - 1;
        c.transportError ? p.failRequest(i) : p.respond(i, c.text);
        EXPECT_TRUE(p.alertsShown.empty());
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_EQ(p.engine().scenes().currentName(), "homeScene");
        // Twelve items are all kept, although the request asks for ten.
        ASSERT_EQ(state.newsData.size(), c.items);
        if (c.items == 12) {
            EXPECT_TRUE(state.newsData[11].field("titulo") == "T12");
        }
    }
}

TEST_F(SplashTest, ImagesPlayInTurn) {
    // The test ends at 1720 ms, before the request leaves, so the splash is still current and
    // these references hold.
    auto& splash = *p.engine().scenes().current();
    const auto& image = *splash.child(1);
    const auto& logo = *splash.child(2);
    EXPECT_DOUBLE_EQ(image.alpha(), 0);
    p.advance(620);
    EXPECT_DOUBLE_EQ(image.alpha(), 1);  // faded in by 600 ms
    p.advance(500);
    EXPECT_LT(image.xScale(), 0.001);  // narrowed to a line
    // At 1120 ms the logo has not begun to show; it waits until the image has narrowed away.
    EXPECT_DOUBLE_EQ(logo.alpha(), 0);
    p.advance(600);
    EXPECT_DOUBLE_EQ(logo.alpha(), 1);
}

}  // namespace
