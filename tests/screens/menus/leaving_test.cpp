// Leaving a screen while its nearest flow or search is under way ends it: the indicator goes
// off, the request is aborted or the position no longer heard, and nothing late stores or moves.
#include <gtest/gtest.h>

#include <functional>

#include "menus_fixture.h"
#include "screens/menus/menu_screen.h"

namespace zv::screens::test_support {
namespace {

struct UnderWay {
    const char* family;
    RegistryTag tag;
    std::function<void()> start;
    bool requestOut;  // false: still waiting for the position
};

TEST_F(MenusFixture, LeavingCancelsWhatIsUnderWayAndSwitchesTheIndicatorOff) {
    const UnderWay cases[] = {
        {"menu, awaiting the position", RegistryTag::Peluna,
         [this] {
             openFirst(RegistryTag::Peluna);
             tapText(MenuScreen::kNearestLabel);
         },
         false},
        {"menu, request out", RegistryTag::Tirva,
         [this] {
             openFirst(RegistryTag::Tirva);
             tapText(MenuScreen::kNearestLabel);
             p.deliverPosition(-24.78, -65.41);
         },
         true},
        {"locator, request out", RegistryTag::GeoTirva,
         [this] {
             openFirst(RegistryTag::GeoTirva);
             tapText("CAPS");
             p.deliverPosition(-24.78, -65.41);
         },
         true},
        {"search by name", RegistryTag::Quibo,
         [this] {
             openSearch(RegistryTag::Quibo);
             typeIn(0, "Sur");
             pressBuscar();
         },
         true},
        {"ministry by province", RegistryTag::Ministerio,
         [this] {
             openSearch(RegistryTag::Ministerio);
             tapText("Provincia");
             settle();
             tapText("Chaco");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const auto stack = state->sceneTable(c.tag);
        c.start();
        ASSERT_TRUE(p.indicatorOn());
        const auto sent = p.requests().size();
        ASSERT_EQ(p.pendingRequests().empty(), !c.requestOut);
        leaveForHome();
        EXPECT_FALSE(p.indicatorOn());
        EXPECT_EQ(p.locationListenerCount(), 0u);
        if (c.requestOut) {
            EXPECT_TRUE(p.requests().back().cancelled);
        }
        // Nothing late reaches the app: no request, no stored answer, no screen change.
        p.deliverPosition(-24.78, -65.41);
        EXPECT_EQ(p.requests().size(), sent);
        EXPECT_EQ(host().currentName(), "homeScene");
        EXPECT_TRUE(state->dataTable(c.tag).empty());
        EXPECT_FALSE(p.indicatorOn());
    }
}

}  // namespace
}  // namespace zv::screens::test_support
