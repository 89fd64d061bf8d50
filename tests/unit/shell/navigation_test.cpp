// The screens' foundation: one way to make a screen, its scope, and navigation that acts once and
// fails loudly, on the app as the start sequence builds it.
#include <gtest/gtest.h>

#include <set>

#include "app/app_start.h"
#include "engine/testing/fault_recorder.h"
#include "engine/testing/headless_platform.h"
#include "kit/ui/image_button.h"
#include "screens/details/detail_screen.h"
#include "screens/listings/listing_screen.h"
#include "screens/lists/result_list.h"
#include "screens/menus/locator_screen.h"
#include "screens/menus/menu_screen.h"
#include "screens/menus/search_screen.h"
#include "shell/navigation/stack_screen.h"
#include "shell/state/bottom_bar.h"

using namespace zv;
using namespace zv::shell;
using engine::SceneEffect;
using engine::testing::HeadlessPlatform;

namespace {

// What a probe screen's work did after it was started.
struct Runs {
    int timer = 0, frames = 0, answers = 0, positions = 0, taps = 0, cleans = 0;
};

// A registry screen that, on demand, has a timer, a frame listener, a request and a position
// lookup out, and a button in the middle of the screen.
class ProbeScreen : public StackScreen {
  public:
    ProbeScreen(ScreenKey key, AppState& state, BackButton back, Runs& runs)
        : StackScreen(key, state, RegistryTag::Tirva, back), runs_(runs) {}

    void startEverything() {
        scope().after(500, [this] { ++runs_.timer; });
        scope().everyFrame([this](double) { ++runs_.frames; });
        locate([this](auto) { ++runs_.positions; });
        send("establecimiento/buscar", "nombre=a", [this](const auto&) { ++runs_.answers; });
    }
    bool sendAgain() {
        return send("establecimiento/buscar", "nombre=b", [this](const auto&) { ++runs_.answers; });
    }
    const std::shared_ptr<kit::ImageButton>& button() const { return button_; }

  private:
    void build() override {
        button_ =
            kit::newButton(engine(), {.defaultImage = "assets/elements/buttonSmall/buttonSmall.png",
                                      .over = "assets/elements/buttonSmall/buttonSmallOn.png",
                                      .onRelease = guard([this](const engine::TouchEvent&) {
                                          ++runs_.taps;
                                          return true;
                                      })});
        button_->setPosition(160, 240);
        insert(button_);
    }
    void cleanScreen() override { ++runs_.cleans; }

    Runs& runs_;
    std::shared_ptr<kit::ImageButton> button_;
};

class NavigationTest : public ::testing::Test {
  protected:
    explicit NavigationTest(std::string platformName = "Android")
        : p({.platformName = std::move(platformName)}) {
        // The probe stands in for TIRVA's search and result list; the rest is the app's own.
        for (const char* name : {"buscarTirvaScene", "listViewTirvaScene"}) {
            host().registerScreen(name, [this] {
                auto s = AppScreen::make<ProbeScreen>(*state, BackButton::Shown, runs);
                probe = s;
                return s;
            });
        }
        host().gotoScene("tirvaScene", SceneEffect::None);
        settle();
    }
    ~NavigationTest() override { EXPECT_TRUE(faults.faults.empty()); }

    engine::SceneHost& host() { return p.engine().scenes(); }
    StackScreen& current() { return dynamic_cast<StackScreen&>(*host().current()); }
    ProbeScreen& shownProbe() { return *probe.lock(); }
    void settle() { p.advance(1000); }
    void pushProbe() {
        current().PushScreen("buscarTirvaScene");
        settle();
    }
    // A quick tap: began and ended with no frame between, so it fits inside a 10 ms step.
    void tapTab(int bar, int position) {
        auto& tab = *state->bar(bar).list.at(static_cast<std::size_t>(position - 1));
        const auto b = tab.contentBounds();
        p.touch(engine::TouchPhase::Began, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        p.touch(engine::TouchPhase::Ended, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }

    engine::testing::FaultRecorder faults;
    HeadlessPlatform p;
    std::shared_ptr<AppState> state =
        zv::app::start(p.engine(), {.serviceBase = "https://registry.test"});
    Runs runs;
    std::weak_ptr<ProbeScreen> probe;
};

TEST_F(NavigationTest, EveryScreenOfTheTableResolvesToAFactory) {
    const ScreenKind kinds[] = {ScreenKind::Menu, ScreenKind::Search, ScreenKind::ListView,
                                ScreenKind::Detail, ScreenKind::Listing};
    std::set<std::string> names;
    for (const auto& r : kRegistries) {
        EXPECT_TRUE(host().has(firstScreen(r.tag))) << r.name;
        for (auto kind : kinds) {
            if (!r.has(kind)) continue;
            const auto name = moduleName(kind, r.tag);
            EXPECT_TRUE(names.insert(name).second) << name << " named twice";
            ASSERT_TRUE(host().gotoScene(name, SceneEffect::None)) << name;
            EXPECT_EQ(host().currentName(), name);
        }
    }
    // Names as the screens call them, made from kind and registry.
    EXPECT_TRUE(names.count("listViewGeoTirvaScene"));
    EXPECT_TRUE(names.count("listadosReportesMoldekScene"));
    EXPECT_TRUE(names.count("listadosQuiboScene"));
    EXPECT_EQ(firstScreen(RegistryTag::Ministerio), "buscarMinisterioScene");
    EXPECT_EQ(firstScreen(RegistryTag::GeoTirva), "geoTirvaScene");
    EXPECT_EQ(RegistryFilterSuffix(RegistryTag::Peluna), "&redPELUNA=SI");
    EXPECT_TRUE(RegistryFilterSuffix(RegistryTag::Tirva).empty());
}

TEST_F(NavigationTest, ScreensMadeWithABackButtonHearTheBackKey) {
    // Made in one step, the screen registers its key listener when it is whole.
    pushProbe();
    EXPECT_EQ(p.engine().keys().count(), 1u);
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Down));
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    EXPECT_EQ(host().currentName(), "tirvaScene");
    EXPECT_EQ(state->sceneTableTirva, SceneStack{"tirvaScene"});
    EXPECT_EQ(p.engine().keys().count(), 0u);  // first screens do not listen
}

TEST_F(NavigationTest, AnUnknownModuleChangesNothingAndIsReported) {
    pushProbe();
    shownProbe().PushScreen("listViewTirvaSceen");
    ASSERT_EQ(faults.faults.size(), 1u);
    faults.faults.clear();
    EXPECT_EQ(state->sceneTableTirva, (SceneStack{"tirvaScene", "buscarTirvaScene"}));
    EXPECT_EQ(runs.cleans, 0);
    // Still whole: back works, and so does a forward step.
    EXPECT_TRUE(shownProbe().isLive());
    shownProbe().PushScreen("listViewTirvaScene");
    settle();
    EXPECT_EQ(host().currentName(), "listViewTirvaScene");
    EXPECT_TRUE(p.key("back", engine::KeyPhase::Up));
    settle();
    EXPECT_EQ(host().currentName(), "buscarTirvaScene");
}

TEST_F(NavigationTest, AFactoryThatBuildsNothingLeavesTheScreenOnShowUncleaned) {
    host().registerScreen("detailTirvaScene", [] { return nullptr; });
    pushProbe();
    shownProbe().PushScreen("detailTirvaScene");
    ASSERT_EQ(faults.faults.size(), 1u);
    faults.faults.clear();
    EXPECT_EQ(host().currentName(), "buscarTirvaScene");
    EXPECT_EQ(runs.cleans, 0);
    EXPECT_TRUE(shownProbe().isLive());
    EXPECT_EQ(state->sceneTableTirva.back(), "buscarTirvaScene");
    EXPECT_EQ(p.engine().keys().count(), 1u);
}

// Each road that leaves a screen with all its work out.
enum class Road { BackButton, BackKey, BottomTab, HomeTab, Forward };

class LeavingRoads : public NavigationTest, public ::testing::WithParamInterface<Road> {};

TEST_P(LeavingRoads, NothingOfTheScreenRunsAfterwards) {
    const std::size_t objectsBefore = engine::DisplayObject::liveCount();
    const auto timers = p.engine().timers().count(), frames = p.engine().frames().count();
    pushProbe();
    shownProbe().startEverything();
    ASSERT_TRUE(p.indicatorOn());
    ASSERT_EQ(p.locationListenerCount(), 1u);
    const auto request = p.requests().size() - 1;
    state->bar(1).setVisible(true);

    switch (GetParam()) {
        case Road::BackButton:
            shownProbe().GoBack();
            break;
        case Road::BackKey:
            p.key("back", engine::KeyPhase::Up);
            break;
        case Road::BottomTab:
            tapTab(1, 3);
            break;
        case Road::HomeTab:
            tapTab(1, 1);
            break;
        case Road::Forward:
            shownProbe().PushScreen("listViewTirvaScene");
            break;
    }
    // Already on the way out: the answer and the position that arrive now are dropped.
    EXPECT_FALSE(p.indicatorOn());
    EXPECT_EQ(p.locationListenerCount(), 0u);
    EXPECT_TRUE(p.requests()[request].cancelled);
    p.respond(request, "<r><resultado>OK</resultado></r>");
    p.deliverPosition(-24.7, -65.4);
    p.advance(20000);
    EXPECT_EQ(runs.timer, 0);
    EXPECT_EQ(runs.answers, 0);
    EXPECT_EQ(runs.positions, 0);
    EXPECT_LE(runs.frames, 1);  // at most the frame of the step itself
    EXPECT_EQ(runs.cleans, 1);
    EXPECT_TRUE(p.alertsShown.empty());
    if (GetParam() == Road::Forward) {
        EXPECT_EQ(host().currentName(), "listViewTirvaScene");
        return;
    }
    // Nothing of the screen is left behind.
    EXPECT_TRUE(probe.expired());
    // Home, where the home tab leads, waits for its news strip's next advance.
    const std::size_t homeTimers = GetParam() == Road::HomeTab ? 1 : 0;
    EXPECT_EQ(p.engine().timers().count(), timers + homeTimers);
    EXPECT_EQ(p.engine().keys().count(), 0u);
    EXPECT_EQ(p.engine().tweens().count(), 0u);
    if (GetParam() == Road::BackButton || GetParam() == Road::BackKey) {
        // Back on the menu it started from, rebuilt: the same objects as before.
        EXPECT_EQ(host().currentName(), "tirvaScene");
        EXPECT_EQ(p.engine().frames().count(), frames);
        EXPECT_EQ(engine::DisplayObject::liveCount(), objectsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, LeavingRoads,
                         ::testing::Values(Road::BackButton, Road::BackKey, Road::BottomTab,
                                           Road::HomeTab, Road::Forward));

TEST_F(NavigationTest, BackActsOnceAndTheScreenTakesNoInputMeanwhile) {
    pushProbe();
    shownProbe().PushScreen("listViewTirvaScene");
    settle();
    auto& probeNow = shownProbe();
    EXPECT_TRUE(probeNow.GoBack());
    EXPECT_TRUE(probeNow.GoBack());
    EXPECT_FALSE(p.key("back", engine::KeyPhase::Up));
    EXPECT_EQ(state->sceneTableTirva, (SceneStack{"tirvaScene", "buscarTirvaScene"}));
    // Within the 10 ms: a tap on its button and a send start nothing.
    p.tap(160, 240);
    EXPECT_FALSE(probeNow.sendAgain());
    EXPECT_EQ(runs.taps, 0);
    EXPECT_TRUE(p.requests().empty());
    settle();
    EXPECT_EQ(host().currentName(), "buscarTirvaScene");
    EXPECT_EQ(state->sceneTableTirva, (SceneStack{"tirvaScene", "buscarTirvaScene"}));
}

TEST_F(NavigationTest, ABottomTabWithinTheBackStepWins) {
    pushProbe();
    state->bar(1).setVisible(true);
    shownProbe().GoBack();
    tapTab(1, 3);  // MOLDEK, inside the 10 ms
    settle();
    EXPECT_EQ(host().currentName(), "moldekScene");
    EXPECT_EQ(state->sceneTableTirva, SceneStack{"tirvaScene"});
    EXPECT_TRUE(faults.faults.empty());
}

TEST_F(NavigationTest, AHeldButtonIsLetGoWhenAnEffectStarts) {
    pushProbe();
    auto button = shownProbe().button();
    p.touch(engine::TouchPhase::Began, 160, 240);
    ASSERT_EQ(p.engine().touches().focus(), button);
    // A tab of the other registry's list arrives meanwhile (here: the host is asked directly).
    host().gotoScene("moldekScene", SceneEffect::CrossFade);
    EXPECT_EQ(p.engine().touches().focus(), nullptr);
    p.advance(100);
    p.touch(engine::TouchPhase::Ended, 160, 240);
    EXPECT_EQ(runs.taps, 0);
    settle();
    // A new touch after the effect is the app's again.
    EXPECT_FALSE(p.engine().touches().blocked());
}

TEST_F(NavigationTest, ATapDuringAnEffectReachesNoOne) {
    pushProbe();
    current().PushScreen("listViewTirvaScene");
    p.advance(100);
    ASSERT_TRUE(host().inTransition());
    p.tap(160, 240);
    settle();
    EXPECT_EQ(runs.taps, 0);
    p.tap(160, 240);
    EXPECT_EQ(runs.taps, 1);
}

TEST_F(NavigationTest, RegistryTabsShowTheirRegistrysOwnFirstScreen) {
    state->bar(1).setVisible(true);
    tapTab(1, 5);
    settle();
    EXPECT_EQ(host().currentName(), "quiboScene");
    EXPECT_TRUE(p.showsText("QUIBO"));
    EXPECT_TRUE(p.showsText("CONSULTAS"));
}

// Every module of the table is the screen of its family: no placeholder is left.
TEST(ScreenModules, EveryRegistryModuleIsItsFamilysScreen) {
    engine::testing::FaultRecorder faults;
    HeadlessPlatform p;
    auto state = zv::app::start(p.engine(), {.serviceBase = "https://registry.test"});
    auto& host = p.engine().scenes();
    const auto isFamily = [](ScreenKind kind, RegistryTag tag, engine::Screen* s) {
        switch (kind) {
            case ScreenKind::Menu:
                return tag == RegistryTag::GeoTirva
                           ? dynamic_cast<screens::LocatorScreen*>(s) != nullptr
                           : dynamic_cast<screens::MenuScreen*>(s) != nullptr;
            case ScreenKind::Search:
                return dynamic_cast<screens::SearchScreen*>(s) != nullptr;
            case ScreenKind::ListView:
                return dynamic_cast<screens::ResultList*>(s) != nullptr;
            case ScreenKind::Detail:
                return dynamic_cast<screens::DetailScreen*>(s) != nullptr;
            case ScreenKind::Listing:
                return dynamic_cast<screens::ListingScreen*>(s) != nullptr;
        }
        return false;
    };
    int modules = 0;
    for (const auto& r : kRegistries) {
        for (auto kind : {ScreenKind::Menu, ScreenKind::Search, ScreenKind::ListView,
                          ScreenKind::Detail, ScreenKind::Listing}) {
            if (!r.has(kind)) continue;
            const auto name = moduleName(kind, r.tag);
            state->sceneTable(r.tag) = {firstScreen(r.tag), name};
            ASSERT_TRUE(host.gotoScene(name, SceneEffect::None)) << name;
            EXPECT_TRUE(isFamily(kind, r.tag, host.current().get())) << name;
            ++modules;
        }
        state->sceneTable(r.tag) = {firstScreen(r.tag)};
    }
    EXPECT_EQ(modules, 40);
    EXPECT_TRUE(faults.faults.empty());
}

class NavigationOnIPhone : public NavigationTest {
  protected:
    NavigationOnIPhone() : NavigationTest("iPhone OS") {}
};

TEST_F(NavigationOnIPhone, NoScreenListensForTheBackKey) {
    pushProbe();
    EXPECT_EQ(p.engine().keys().count(), 0u);
}

}  // namespace
