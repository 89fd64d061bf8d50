// What lies under the navigation bar begins on the bar image's bottom edge, on both platforms: the
// title that iPhone OS draws lower reaches below the image, and nothing under the bar follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "kit/ui/image_button.h"
#include "shell/about/about_screen.h"
#include "shell/message/message_screen.h"
#include "tests/screens/lists/list_fixture.h"

namespace zv::screens {
namespace {

using shell::RegistryTag;
using shell::ScreenKind;

// Sets the platform name alone; the other options keep their defaults.
engine::testing::HeadlessOptions on(const std::string& platform) {
    engine::testing::HeadlessOptions o;
    o.platformName = platform;
    return o;
}

// Knows the bar by its first child's image. The check for an empty group comes before child(0) is
// read, and only this one level is looked at.
bool isNavBar(const engine::DisplayObject& o) {
    const auto* group = dynamic_cast<const engine::Group*>(&o);
    if (!group || group->numChildren() == 0) return false;
    const auto* bar = dynamic_cast<const kit::ImageButton*>(group->child(0).get());
    return bar && bar->options().defaultImage == "assets/navBar/navBar.png";
}

class UnderTheNavBar : public test_support::ListFixture,
                       public ::testing::WithParamInterface<std::string> {
  protected:
    // GetParam works this early because googletest sets the parameter before it constructs the
    // fixture, so the base is built for the right platform from the start.
    UnderTheNavBar() : ListFixture(on(GetParam())) {}

    void openModule(RegistryTag tag, ScreenKind kind) {
        open(tag, {shell::firstScreen(tag), shell::moduleName(kind, tag)});
    }
    void openDetail(RegistryTag tag) {
        // The record has to be in the table before the detail screen opens.
        state->detailTable(tag) = test_support::simplified(test_support::lookupAnswer("1001"));
        openModule(tag, ScreenKind::Detail);
    }

    // The bar image's bottom edge, and the highest top edge of the rest of the screen but its
    // white page: what comes first under the bar.
    void expectUnderTheBar(const std::string& what) {
        const auto screen = host().current();
        ASSERT_NE(screen, nullptr) << what;
        // Stays NaN when no bar is found, and EXPECT_NEAR fails on NaN, so a screen without a bar
        // can't pass.
        double barBottom = std::numeric_limits<double>::quiet_NaN();
        double under = std::numeric_limits<double>::infinity();
        // Child 0 is the white page, which would otherwise count as the highest thing.
        for (std::size_t i = 1; i < screen->numChildren(); ++i) {
            const auto& child = *screen->child(i);
            if (isNavBar(child)) {
                // isNavBar has already proved both the cast and child(0). Measuring the image and
                // not the group keeps the group's other children out of the edge.
                const auto& bar = *static_cast<const engine::Group&>(child).child(0);
                barBottom = bar.contentBounds().yMax;
                EXPECT_NEAR(bar.contentBounds().yMin, state->screenY, 1e-9) << what;
            } else {
                // Hidden children count too. Tops at 64, 64 and 110 give 64.
                under = std::min(under, child.contentBounds().yMin);
            }
        }
        // Fails for a gap as well as an overlap: with the bar ending at 64, a first top of 60 or
        // 70 is wrong.
        EXPECT_NEAR(under, barBottom, 1e-9) << what << " on " << GetParam();
    }
};

TEST_P(UnderTheNavBar, WhatLiesUnderTheBarBeginsOnItsBottomEdge) {
    const std::function<void()> screens[] = {
        [&] { openFirst(RegistryTag::Tirva); },
        [&] { openModule(RegistryTag::Tirva, ScreenKind::Search); },
        [&] { openFirst(RegistryTag::GeoTirva); },
        [&] { openList(RegistryTag::Tirva, test_support::establishments(3)); },
        [&] {
            // The same three rows with report records added, the form of the list that has the
            // Listado and Reporte tabs.
            openList(RegistryTag::Tirva, test_support::establishments(3),
                     test_support::records("<item><descripcion>Cantidad Total</descripcion>"
                                           "<cantidad>4</cantidad></item>",
                                           "item"));
        },
        [&] { openDetail(RegistryTag::Tirva); },
        [&] { openDetail(RegistryTag::Moldek); },
        [&] { openModule(RegistryTag::Tirva, ScreenKind::Listing); },
        [&] {
            host().gotoScene(shell::MessageScreen::kName, engine::SceneEffect::None);
            settle();
        },
        [&] {
            host().gotoScene(shell::AboutScreen::kName, engine::SceneEffect::None);
            settle();
        },
    };
    // One app goes through the screens in this order, so each opens over what the earlier ones
    // left in the state.
    for (const auto& openScreen : screens) {
        openScreen();
        expectUnderTheBar(host().currentName());
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, UnderTheNavBar, ::testing::Values("Android", "iPhone OS"),
                         [](const auto& info) {
                             // A googletest case name can't hold a space, so "iPhone OS" needs a
                             // spelling of its own.
                             return info.param == "Android" ? std::string("Android")
                                                            : std::string("IPhoneOS");
                         });

}  // namespace
}  // namespace zv::screens
