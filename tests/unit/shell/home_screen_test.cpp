/*
 * Runs the home screen in the test shell and checks its list of rows, the news strip at its foot
 * and what is left behind when it goes. goHome opens the screen and stores it in home; tests then
 * tap rows or the strip, advance time, and read the current scene, the bars and the scene stacks.
 * A second fixture repeats the placement checks on a screen larger than the content. Counts of
 * frame listeners before and after a change show whether an old screen still runs.
 */
#include "shell/home/home_screen.h"

#include "shell_fixture.h"

using namespace zv;
using namespace zv::shell;

namespace {

class HomeScreenTest : public test_support::ShellFixture {
  protected:
    void SetUp() override {
        host().registerScreen(HomeScreen::kName,
                              [this] { return AppScreen::make<HomeScreen>(state); });
        stub("messageScene");
        stub("aboutScene");
        goHome();
    }
    // Replaces the stored pointer as well. A test that needs the earlier screen has to copy home
    // before calling this, since a later visit builds a new object.
    void goHome() {
        host().gotoScene(HomeScreen::kName, engine::SceneEffect::CrossFade);
        p.advance(500);
        home = std::static_pointer_cast<HomeScreen>(host().current());
    }
    // Taps a row by its title, first scrolling the list to its lower end when the row lies
    // under the news strip.
    void tapRow(const std::string& title) {
        const auto laidOut = p.boundsOfLaidOutText(title);
        // The strip starts at 480 - 78 = 402, so 380 leaves some room between the middle of a
        // tapped row and the strip.
        if (laidOut && (laidOut->yMin + laidOut->yMax) / 2 > 380) {
            p.drag({160, 300}, {160, 20}, 6);
            p.advance(2000);
        }
        // Looks the position up again, because the scroll above may have moved the row.
        const auto at = centreOf(title);
        p.tap(at.x, at.y);
    }
    std::shared_ptr<HomeScreen> home;
};

TEST_F(HomeScreenTest, EachRowMarksItsTabShowsItsBarAndOpensItsScreen) {
    struct Case {
        const char* title;
        int bar, position;
        const char* screen;
    };
    const Case cases[] = {
        {"TIRVA", 1, 2, "tirvaScene"},         {"MOLDEK", 1, 3, "moldekScene"},
        {"PeluNa", 1, 4, "pelunaScene"},       {"QUIBO", 1, 5, "quiboScene"},
        {"DUNEK", 1, 6, "dunekScene"},         {"CASPUL", 1, 7, "caspulScene"},
        {"HALVIK", 1, 8, "halvikScene"},       {"MINISTERIO", 1, 9, "buscarMinisterioScene"},
        {"GEOTIRVA", 2, 2, "geoTirvaScene"},   {"MENSAJES", 2, 3, "messageScene"},
        {"ZELBOR VORIVI", 2, 4, "aboutScene"},
    };
    // A tab marked earlier, so the row has to un-mark it.
    state.bar(1).list[0]->setPressed(true);
    // Positions count from 1 in the cases but list counts from 0, so this marks tab 4 of bar 2.
    state.bar(2).list[3]->setPressed(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Both bars are hidden before each tap, so a visible bar afterwards is the work of the row
        // alone.
        state.bar(1).setVisible(false);
        state.bar(2).setVisible(false);
        goHome();
        tapRow(c.title);
        EXPECT_EQ(host().currentName(), c.screen);
        EXPECT_EQ(marked(c.bar), std::vector<int>{c.position});
        EXPECT_TRUE(state.bar(c.bar).isVisible());
        // 3 - bar names the other bar: 2 for 1 and 1 for 2.
        EXPECT_FALSE(state.bar(3 - c.bar).isVisible());
        // Lets the cross-fade finish before the next round goes home.
        p.advance(500);
    }
    // Opening a screen from a row must not push anything: each stack still holds just its first
    // scene after all the taps.
    for (const auto& r : kRegistries)
        EXPECT_EQ(state.sceneTable(r.tag), SceneStack{firstScreen(r.tag)});
}

TEST_F(HomeScreenTest, ARowOpensTheTopOfItsStack) {
    // The last entry is the top of the stack, and the row must open that one rather than the first
    // scene.
    state.sceneTableMoldek = {"moldekScene", "buscarMoldekScene", "listViewMoldekScene"};
    stub("buscarMoldekScene");
    stub("listViewMoldekScene");
    tapRow("MOLDEK");
    EXPECT_EQ(host().currentName(), "listViewMoldekScene");
    // The stack is only read, so it keeps its three entries.
    EXPECT_EQ(state.sceneTableMoldek.size(), 3u);
}

TEST_F(HomeScreenTest, RowsPlaceTitleAndSubtitleOnTheIcon) {
    const auto& list = *home->list();
    ASSERT_EQ(list.rowCount(), 11u);
    auto iconOf = [&](std::size_t row) {
        // Relies on the row's structure: its last child is the content group, and that group's
        // first child is the icon. Adding children after either of them would break the cast or
        // measure something else.
        const auto& content = static_cast<const engine::Group&>(*list.row(row)->children().back());
        return content.child(0)->contentBounds();
    };
    const auto icon = iconOf(0);
    EXPECT_EQ(icon.xMin, 30);
    // The icon's middle lies 30 points below the top of its row.
    EXPECT_DOUBLE_EQ((icon.yMin + icon.yMax) / 2, list.row(0)->contentBounds().yMin + 30);
    const auto title = *p.boundsOfText("TIRVA");
    EXPECT_DOUBLE_EQ(title.xMin, icon.xMax + 5);
    EXPECT_DOUBLE_EQ(title.yMin, icon.yMin);
    const auto subtitle = *p.boundsOfText("Registro de Establecimientos Sanitarios");
    EXPECT_DOUBLE_EQ(subtitle.xMin, title.xMin);
    // The two texts span the icon: the title hangs from its top and the subtitle stands on its
    // foot.
    EXPECT_DOUBLE_EQ(subtitle.yMax, icon.yMax);

    // A title alone sits on the icon's middle.
    const auto mensajes = *p.boundsOfLaidOutText("MENSAJES");
    // Rows count from 0, so 9 is the tenth row, MENSAJES.
    const auto icon10 = iconOf(9);
    EXPECT_DOUBLE_EQ((mensajes.yMin + mensajes.yMax) / 2, (icon10.yMin + icon10.yMax) / 2);

    // A subtitle over 42 bytes is cut and marked.
    bool cut = false;
    for (const auto& t : p.shownTexts()) {
        if (t.text.rfind("Padrón Nacional de Profesionales", 0) == 0) {
            cut = true;
            EXPECT_EQ(t.text.substr(t.text.size() - 3), "...");
            // The size counts bytes, not letters: "ó" takes two in UTF-8. The last three bytes
            // allowed are those of the dots.
            EXPECT_LE(t.text.size(), 43u + 3u);
        }
    }
    // Without this flag the test would pass even if the subtitle were never shown.
    EXPECT_TRUE(cut);
}

TEST_F(HomeScreenTest, TopBarAndNewsStripStayInFrontOfTheList) {
    const auto& layers = home->children();
    // Gives the number of layers when the object is not found, which makes the checks below fail
    // rather than pass by chance.
    auto index = [&](const engine::DisplayObject* o) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].get() == o) return i;
        }
        return layers.size();
    };
    const auto list = index(home->list().get());
    const auto news = index(home->newsView().get());
    EXPECT_LT(list, news);
    EXPECT_EQ(news, layers.size() - 1);
    const auto strip = home->newsView()->contentBounds();
    EXPECT_EQ(strip.yMax, 480);
    EXPECT_EQ(strip.yMin, 480 - 78);
    EXPECT_EQ(home->list()->top(), 60);
    // The list's lower inset equals the strip's height, so its last row can come to rest just
    // above the strip.
    EXPECT_EQ(home->list()->bottom(), 78);

    // Scrolled so that rows lie under the strip: a tap there is the strip's own.
    p.drag({160, 300}, {160, 20}, 6);
    p.advance(2000);
    // At y 460 the tap lies inside the strip, which reaches from 402 to 480, and also over a row
    // that must not react.
    p.tap(160, 480 - 20);
    EXPECT_EQ(host().currentName(), HomeScreen::kName);
    EXPECT_TRUE(home->newsView()->panel());
}

TEST_F(HomeScreenTest, FallbackNewsAreAppendedOnlyOnce) {
    EXPECT_EQ(state.newsData.size(), 3u);
    goHome();
    // The second visit finds the three entries already in the shared state and must leave them at
    // three.
    EXPECT_EQ(state.newsData.size(), 3u);
    EXPECT_EQ(home->newsView()->newsList().size(), 3u);
}

TEST_F(HomeScreenTest, ARebuiltHomeLeavesNothingOfTheOldOneRunning) {
    const auto listeners = p.engine().frames().count();
    // Holds the old screen alive, so that its strip can still be examined after the new one has
    // replaced it.
    auto old = home;
    p.tap(160, 480 - 20);  // the old strip's panel is open when it leaves
    ASSERT_TRUE(old->newsView()->panel());
    p.advance(3000);
    goHome();
    ASSERT_NE(home, old);
    EXPECT_FALSE(old->newsView()->panel());
    EXPECT_FALSE(old->newsView()->advancing());
    // An equal count means that the new screen's listeners took the place of the old ones; a
    // leftover would make it higher.
    EXPECT_EQ(p.engine().frames().count(), listeners);

    // The new strip alone moves on and opens its panel in its own screen.
    p.advance(NewsView::kAdvanceMs + 100);
    EXPECT_EQ(home->newsView()->currentIndex(), 2u);
    EXPECT_EQ(old->newsView()->currentIndex(), 1u);
    p.tap(160, 480 - 20);
    ASSERT_TRUE(home->newsView()->panel());
    // 60 is the upper edge of the list, so the open panel leaves the top bar uncovered.
    EXPECT_TRUE(home->newsView()->panel()->contentBounds().yMin >= 60);
}

TEST_F(HomeScreenTest, LeavingStopsTheListAndTheStrip) {
    // Counted with the list at rest, so a job that the drag adds and leaving fails to remove would
    // exceed it.
    const auto before = p.engine().frames().count();
    p.drag({160, 300}, {160, 100}, 3);  // the list is coasting when the row is tapped
    tapRow("QUIBO");
    p.advance(500);
    EXPECT_EQ(host().currentName(), "quiboScene");
    // Neither the coasting list nor the strip left a job behind.
    EXPECT_LE(p.engine().frames().count(), before);
    // The screen gives up its list on leaving but keeps the strip, which can therefore still be
    // asked whether it advances.
    EXPECT_EQ(home->list(), nullptr);
    EXPECT_FALSE(home->newsView()->advancing());
}

}  // namespace

namespace {

// A screen taller and wider than the content: letterbox bands at every side.
class HomeLetterboxTest : public test_support::ShellFixture {
  protected:
    // The negative origin puts 20 points at the left and right and 30 above and below the content,
    // so the visible area runs from -20 to 340 and from -30 to 510.
    HomeLetterboxTest()
        : ShellFixture(
              {.metrics = {
                   .contentWidth = 320, .contentHeight = 480, .screenX = -20, .screenY = -30}}) {}
};

TEST_F(HomeLetterboxTest, PlacesEverythingOnTheVisibleScreen) {
    host().registerScreen(HomeScreen::kName, [this] { return AppScreen::make<HomeScreen>(state); });
    // Without an effect the screen is in place at once, so no time has to pass before measuring.
    host().gotoScene(HomeScreen::kName, engine::SceneEffect::None);
    auto home = std::static_pointer_cast<HomeScreen>(host().current());
    const auto strip = home->newsView()->contentBounds();
    EXPECT_EQ(strip.yMax, 510);
    EXPECT_EQ(strip.xMin, -20);
    EXPECT_EQ(strip.xMax, 340);
    // Both insets are measured from the content's edges, not the screen's: the top is 60 - 30 = 30
    // and the bottom 78 - 30 = 48, which puts the strip's upper edge at 432.
    EXPECT_EQ(home->list()->top(), 30);
    EXPECT_EQ(home->list()->bottom(), 48);
    // A row keeps the design's 320 points, centred on the visible screen: from x 0 to 320 here.
    EXPECT_EQ(p.boundsOfText("TIRVA")->xMin, 30 + 44 + 5);
    p.tap(160, 510 - 30);
    ASSERT_TRUE(home->newsView()->panel());
    EXPECT_EQ(home->newsView()->panel()->top(), 30);
    EXPECT_EQ(home->newsView()->panel()->bottom(), 48);
    EXPECT_EQ(home->newsView()->panel()->contentBounds().xMin, -20);
}

}  // namespace
