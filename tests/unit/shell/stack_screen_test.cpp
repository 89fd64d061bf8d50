/*
 * Drives a registry screen through a headless engine and checks how its stack of scene names
 * follows forward and back steps. The fixture registers four scene names whose factories build a
 * StepScreen and keep a weak pointer to the newest one, so its tests act on the screen that is up
 * through current() and then let simulated time run with settle(). The stack lives in AppState and
 * outlasts the screens, while key listeners and pending timers are expected to end with the screen
 * that made them.
 */
#include "shell/state/stack_screen.h"

#include <gtest/gtest.h>

#include "engine/testing/headless_platform.h"

using namespace zv;
using namespace zv::shell;
using engine::Engine;
using engine::testing::HeadlessPlatform;

namespace {

// A registry screen that steps forward or back on demand.
class StepScreen : public StackScreen {
  public:
    StepScreen(AppState& s, BackButton back, int* cleans)
        : StackScreen(s, RegistryTag::Tirva, back), cleans_(cleans) {}
    // Attaches the back-key listener once a shared_ptr owns the screen; during construction an
    // object cannot yet hand out shared or weak pointers to itself.
    static std::shared_ptr<StepScreen> make(AppState& s, BackButton back, int* cleans) {
        auto screen = std::make_shared<StepScreen>(s, back, cleans);
        screen->listenForBackKey();
        return screen;
    }
    using StackScreen::GoBack;
    using StackScreen::PushScreen;

  private:
    void cleanScreen() override { ++*cleans_; }
    int* cleans_;
};

class StackScreenTest : public ::testing::Test {
  protected:
    HeadlessPlatform p;
    AppState state{p.engine(), {}};
    int cleans = 0;
    // Weak on purpose: a strong pointer here would keep a left screen alive and spoil the tests
    // that expect its listener and timer to go with it.
    std::weak_ptr<StepScreen> shown;

    void SetUp() override {
        p.engine().stage()->insert(p.engine().scenes().view());
        auto reg = [this](const std::string& name, BackButton back) {
            p.engine().scenes().registerScreen(name, [this, back] {
                auto s = StepScreen::make(state, back, &cleans);
                shown = s;
                return s;
            });
        };
        reg("tirvaScene", BackButton::None);
        reg("buscarTirvaScene", BackButton::Shown);
        reg("listViewTirvaScene", BackButton::Shown);
        reg("otherScene", BackButton::None);
        p.engine().scenes().gotoScene("tirvaScene", engine::SceneEffect::None);
    }
    // Needs the newest screen to be alive. The reference carries no ownership, so don't hold it
    // across a scene change.
    StepScreen& current() { return *shown.lock(); }
    void settle() { p.advance(1000); }
};

TEST_F(StackScreenTest, ForwardTwiceThenBackReturnsAfterTenMillisecondsFromTheLeft) {
    current().PushScreen("buscarTirvaScene");
    settle();
    current().PushScreen("listViewTirvaScene");
    settle();
    EXPECT_EQ(state.sceneTableTirva,
              (SceneStack{"tirvaScene", "buscarTirvaScene", "listViewTirvaScene"}));
    EXPECT_TRUE(current().GoBack());
    EXPECT_EQ(state.sceneTableTirva.size(), 2u);  // popped at once
    EXPECT_EQ(p.engine().scenes().currentName(), "listViewTirvaScene");
    // 5 ms falls short of the 10 ms delay, so the old scene is still up.
    p.advance(5);
    EXPECT_EQ(p.engine().scenes().currentName(), "listViewTirvaScene");
    p.advance(Engine::kFrameMs);  // the 10 ms timer runs on the next frame
    EXPECT_EQ(p.engine().scenes().currentName(), "buscarTirvaScene");
    EXPECT_LT(current().x(), 0);  // arriving from the left
    settle();
    EXPECT_DOUBLE_EQ(current().x(), 0);
}

TEST_F(StackScreenTest, DoubleBackPopsOnceAndStackNeverEmpties) {
    current().PushScreen("buscarTirvaScene");
    settle();
    current().GoBack();
    // Comes before the timer has fired. A second pop here would take the last name off a stack
    // that already went from two entries to one.
    current().GoBack();
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Up));  // no listener left: the key is not ours
    settle();
    EXPECT_EQ(state.sceneTableTirva, (SceneStack{"tirvaScene"}));
    EXPECT_TRUE(current().GoBack());  // the first screen has no back step
    settle();
    EXPECT_EQ(state.sceneTableTirva, (SceneStack{"tirvaScene"}));
}

TEST_F(StackScreenTest, BackKeyOnAndroidOnlyWhileTheScreenLives) {
    current().PushScreen("buscarTirvaScene");
    settle();
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Down));  // only "up" counts
    EXPECT_EQ(state.sceneTableTirva.size(), 2u);
    // Leaving by a tab: the listener goes with the screen.
    p.engine().scenes().gotoScene("otherScene", engine::SceneEffect::CrossFade);
    settle();
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Up));
    EXPECT_EQ(state.sceneTableTirva.size(), 2u);
}

TEST_F(StackScreenTest, PendingBackStepEndsWithTheScreen) {
    current().PushScreen("buscarTirvaScene");
    settle();
    current().GoBack();
    // A tab switches away within the 10 ms: the pending step must not switch screens after it.
    p.engine().scenes().gotoScene("otherScene", engine::SceneEffect::CrossFade);
    settle();
    EXPECT_EQ(p.engine().scenes().currentName(), "otherScene");
    EXPECT_EQ(p.engine().keys().count(), 0u);
}

TEST(StackScreenPlatform, NoBackKeyListenerOnIPhone) {
    HeadlessPlatform p({.platformName = "iPhone OS"});
    AppState state{p.engine(), {}};
    int cleans = 0;
    // Shown is passed so that the option cannot be the reason for the zero count below.
    auto s = StepScreen::make(state, BackButton::Shown, &cleans);
    EXPECT_EQ(p.engine().keys().count(), 0u);
}

}  // namespace
