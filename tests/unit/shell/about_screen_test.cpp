/*
 * Opens the about screen in the test shell and checks how its credits are laid out, how far they
 * scroll above bar 2, and that leaving ends its motion. SetUp registers the screen, shows the bar
 * and lets the cross-fade run, so a test starts with the screen in place. Tests then drag, tap and
 * advance time through p and read positions back.
 */
#include "shell/about/about_screen.h"

#include <algorithm>

#include "shell/state/bottom_bar.h"
#include "shell_fixture.h"

using namespace zv;
using namespace zv::shell;

namespace {

class AboutScreenTest : public test_support::ShellFixture {
  protected:
    void SetUp() override {
        host().registerScreen(AboutScreen::kName,
                              [this] { return AppScreen::make<AboutScreen>(state); });
        stub("messageScene");
        state.bar(2).setVisible(true);
        host().gotoScene(AboutScreen::kName, engine::SceneEffect::CrossFade);
        p.advance(500);
        about = std::static_pointer_cast<AboutScreen>(host().current());
    }
    std::shared_ptr<AboutScreen> about;
};

TEST_F(AboutScreenTest, CreditsEndWithTheSupportTeam) {
    const auto team = p.boundsOfLaidOutText("EQUIPO ZELBOR");
    const auto support = p.boundsOfLaidOutText("Soporte");
    ASSERT_TRUE(team && support);
    EXPECT_GT(support->yMin, team->yMax);
    std::vector<std::string> roles;
    for (const auto& t : p.laidOutTexts()) {
        // Collects every text that starts below the top of the team heading, so an extra line
        // after "Soporte" would fail the comparison too.
        if (t.bounds.yMin > team->yMin) roles.push_back(t.text);
    }
    EXPECT_EQ(roles, std::vector<std::string>{"Soporte"});
    for (const char* role : {"Responsable ZELBOR", "Responsable ZELBOR VORIVI", "Programador",
                             "Web Services", "Diseño Gráfico"}) {
        const auto b = p.boundsOfLaidOutText(role);
        ASSERT_TRUE(b) << role;
        EXPECT_LT(b->yMax, team->yMin) << role;
    }
}

TEST_F(AboutScreenTest, TheLastLineScrollsUpAboveBarTwo) {
    const auto& view = *about->scrollView();
    EXPECT_EQ(view.top(), 64);
    EXPECT_EQ(view.bottom(), kBarHeight);
    const double barTop = 480 - kBarHeight;
    // The text is laid out although it cannot be seen, which is why the lookup for laid-out texts
    // finds it while showsText on the next line does not.
    ASSERT_GT(p.boundsOfLaidOutText("Soporte")->yMax, barTop);  // hidden under the bar at first
    EXPECT_FALSE(p.showsText("Soporte"));

    p.drag({160, 400}, {160, 100}, 6);
    // Gives the view time to coast and settle; the positions below hold only at rest.
    p.advance(2000);
    const auto support = *p.boundsOfText("Soporte");
    EXPECT_LE(support.yMax, barTop);
    // At rest at the lower end: the content's foot on the bar's top.
    EXPECT_DOUBLE_EQ(view.contentBounds().yMax, barTop);
    // Bar 2 stays in front of the screens.
    const auto& stage = p.engine().stage()->children();
    auto index = [&](const std::shared_ptr<engine::Group>& g) {
        return std::find(stage.begin(), stage.end(), g) - stage.begin();
    };
    // Later children are drawn in front, so the screens need the smaller index.
    EXPECT_LT(index(host().view()), index(state.tabBarGroup2));

    // A tap on the navigation bar does nothing; a pull back brings the top again.
    p.tap(160, 20);
    EXPECT_EQ(host().current(), about);
    p.drag({160, 100}, {160, 470}, 6);
    p.advance(2000);
    EXPECT_EQ(view.y(), 64);
}

TEST_F(AboutScreenTest, LeavingStopsTheView) {
    p.drag({160, 400}, {160, 300}, 2);  // coasting when the screen leaves
    const auto before = p.engine().frames().count();
    // Takes its own share of the view, because the screen lets go of it on leaving and the
    // scroller is still asked afterwards.
    auto view = about->scrollView();
    host().gotoScene("messageScene", engine::SceneEffect::CrossFade);
    EXPECT_EQ(about->scrollView(), nullptr);
    EXPECT_LT(p.engine().frames().count(), before);
    EXPECT_FALSE(view->scroller().coasting());
}

}  // namespace
