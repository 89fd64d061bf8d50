#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "screens/listings/listing_screen.h"
#include "shell/state/registry_table.h"
#include "tests/screens/support/app_fixture.h"

namespace zv::screens::test_support {

// A registry's listing screen as its menu opens it, with the moves of choosing filters: tapping a
// row, turning the picker wheel to a label by a slow drag, and releasing "Seleccionar".
template <class Base = AppFixture>
class ListingFixtureOf : public Base {
  public:
    using Base::current;
    using Base::p;
    using Base::settle;
    using Base::state;

    void openListing(shell::RegistryTag tag) {
        // Past the splash and its news request, so that every later request is the listing's.
        p.advance(3000);
        for (std::size_t i = 0; i < p.requests().size(); ++i) {
            if (!p.requests()[i].answered && !p.requests()[i].cancelled) p.failRequest(i);
        }
        settle();
        this->open(tag,
                   {shell::firstScreen(tag), shell::moduleName(shell::ScreenKind::Listing, tag)});
        ASSERT_NE(listing(), nullptr);
    }
    ListingScreen* listing() { return dynamic_cast<ListingScreen*>(current()); }
    FilterSelector& row(std::size_t i) { return *listing()->rows().at(i); }
    std::string shown(std::size_t i) { return row(i).buttonText->label().value_or(""); }

    static void tapMiddle(engine::testing::HeadlessPlatform& platform, const engine::Bounds& b) {
        platform.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Taps the row's label button.
    void tapRow(std::size_t i) { tapMiddle(p, row(i).buttonList->contentBounds()); }
    void tapSearch() { ASSERT_TRUE(this->tapText("Buscar")); }

    // Turns the open sheet's wheel to the label, slowly enough that it does not glide on.
    void turnTo(const std::string& label) {
        auto sheet = listing()->sheet();
        ASSERT_NE(sheet, nullptr);
        auto& wheel = *sheet->wheel();
        int target = 0;
        const auto& kids = wheel.children();
        // The wheel's texts are its labels, in row order.
        int row = 0;
        for (const auto& kid : kids) {
            auto text = std::dynamic_pointer_cast<engine::Text>(kid);
            if (!text) continue;
            ++row;
            if (text->text() == label) target = row;
        }
        ASSERT_NE(target, 0) << "the sheet offers no " << label;
        const auto b = wheel.contentBounds();
        const double x = (b.xMin + b.xMax) / 2;
        double y = (b.yMin + b.yMax) / 2;
        const double to = y - (target - wheel.selection().row) * engine::PickerWheel::kRowHeight;
        p.touch(engine::TouchPhase::Began, x, y);
        while (y != to) {
            y = to > y ? std::min(to, y + 10) : std::max(to, y - 10);
            p.frames(1);
            p.touch(engine::TouchPhase::Moved, x, y);
        }
        p.advance(200);
        p.touch(engine::TouchPhase::Ended, x, y);
        settle();
        ASSERT_EQ(wheel.selection().label, label);
    }
    // Opens row i, turns its wheel to the label and releases "Seleccionar".
    void choose(std::size_t i, const std::string& label) {
        tapRow(i);
        settle();
        turnTo(label);
        ASSERT_TRUE(this->tapText("Seleccionar"));
        settle();
        ASSERT_EQ(listing()->sheet(), nullptr);
    }
};

using ListingFixture = ListingFixtureOf<>;

}  // namespace zv::screens::test_support
