/*
 * Presses one pressable thing, does something to the press or to the thing, sends the last touch
 * and checks that only a lift on the thing, left as it was, makes it act. PressTable::make brings
 * the app to the right screen and returns a Pressable whose acted closure reports what has
 * happened since, so it has to be made before the first touch. The test then drives Began, the
 * step and the final phase through the platform p and asks acted again. Kind and Step are crossed
 * in full, so a new value in either needs its own branch and its own name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "engine/touch.h"
#include "kit/scroll/row_list.h"
#include "kit/ui/image_button.h"
#include "screens/menus/locator_screen.h"
#include "screens/menus/search_screen.h"
#include "shell/home/home_screen.h"
#include "tests/screens/lists/list_fixture.h"
#include "tests/screens/tour/tour_fixture.h"

namespace zv::screens::test_support {
namespace {

using engine::Point;
using engine::TouchPhase;
using shell::RegistryTag;

// Every kind of pressable thing of the app, on its own screen.
enum class Kind { Button, ResultRow, HomeRow, LocatorRow, MinistryRow, Wheel, Overlay };
// What the finger (or the app) does between the press on the thing and the finger's lift.
enum class Step { EndInside, MoveOutThenEnd, Cancel, Hide, Disable, Remove };

// A pressable on show: what a hide or a removal takes away, a point on it, a point off it, and
// whether it has acted.
struct Pressable {
    // Held shared, so the pointer stays valid after Step::Remove calls removeSelf. It is null in
    // the empty Pressable that make returns on failure, which the test checks first.
    std::shared_ptr<engine::DisplayObject> object;
    Point at, out;
    // Asking may run settle and so move the app on; it is not a plain read for each kind.
    std::function<bool()> acted;
};

Point middleOf(const engine::Bounds& b) {
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class PressTable : public TourFixture,
                   public ::testing::WithParamInterface<std::tuple<Kind, Step>> {
  protected:
    // A row's press point, and a point 40 below it: a drag, not a tap.
    static Pressable onRow(const std::shared_ptr<kit::ListItem>& row, std::function<bool()> acted) {
        // Measured once, before any touch. 40 down from the middle leaves the row only while the
        // row is less than 80 high: one from y 100 to 150 gives a press at 125 and a way out at
        // 165.
        const Point at = middleOf(row->contentBounds());
        return {row, at, {at.x, at.y + 40}, std::move(acted)};
    }
    // Compares with the count at this moment, not with zero, because reaching the screen may
    // itself have sent requests.
    std::function<bool()> requestSent() {
        const auto before = p.requests().size();
        return [this, before] { return p.requests().size() > before; };
    }
    // The name is copied now; the closure settles first, so that a scene change still under way is
    // over when the names are compared.
    std::function<bool()> screenLeft() {
        const auto before = host().currentName();
        return [this, before] {
            settle();
            return host().currentName() != before;
        };
    }

    Pressable make(Kind kind) {
        switch (kind) {
            case Kind::Button: {
                reachHome();
                auto b = kit::newButton(
                    p.engine(), {.defaultImage = "assets/elements/buttonSmall/buttonSmall.png",
                                 .over = "assets/elements/buttonSmall/buttonSmallOn.png",
                                 .onRelease = [this](const engine::TouchEvent&) {
                                     ++releases;
                                     return true;
                                 }});
                b->setPosition(160, 240);
                p.engine().stage()->insert(b);
                return {b, {160, 240}, {160, 300}, [this] { return releases > 0; }};
            }
            case Kind::ResultRow: {
                // The three records go in before the screen opens. Rows count from 0, so row(1)
                // below is the second of them.
                state->dataTable(RegistryTag::Tirva) = establishments(3);
                open(RegistryTag::Tirva,
                     {shell::firstScreen(RegistryTag::Tirva),
                      shell::moduleName(shell::ScreenKind::ListView, RegistryTag::Tirva)});
                auto* list = dynamic_cast<ResultList*>(current());
                return onRow(list->rowList()->row(1), requestSent());
            }
            case Kind::HomeRow: {
                reachHome();
                auto* home = dynamic_cast<shell::HomeScreen*>(host().current().get());
                return onRow(home->list()->row(0), screenLeft());
            }
            case Kind::LocatorRow: {
                openFirst(RegistryTag::GeoTirva);
                auto* locator = dynamic_cast<LocatorScreen*>(current());
                // Either sign of a position lookup counts. Nothing is captured to compare with, so
                // this relies on the test's check that acted is false before the press.
                return onRow(locator->list()->row(0),
                             [this] { return p.locationListenerCount() > 0 || p.indicatorOn(); });
            }
            case Kind::MinistryRow: {
                openFirst(RegistryTag::Ministerio);
                // EXPECT_TRUE here and ADD_FAILURE below, since googletest's ASSERT_ macros
                // compile only in functions that return void.
                EXPECT_TRUE(tapText("Provincia"));
                settle();
                auto* search = dynamic_cast<SearchScreen*>(current());
                for (const auto& c : search->controls()) {
                    if (c.list) return onRow(c.list->row(1), requestSent());
                }
                ADD_FAILURE() << "no province list";
                return {};
            }
            case Kind::Wheel:
            case Kind::Overlay: {
                openListing(RegistryTag::Halvik);
                tapRow(0);
                settle();
                auto sheet = listing()->sheet();
                const auto wheel = sheet->wheel()->contentBounds();
                // Both kinds open the same sheet. The overlay is pressed 100 above the wheel and
                // acts by closing the sheet; its way out keeps the height and goes left to x -40.
                if (kind == Kind::Overlay) {
                    const Point at{160, wheel.yMin - 100};
                    return {sheet, at, {-40, at.y}, [sheet] { return sheet->closing(); }};
                }
                // One row below the middle: a tap there turns the wheel to the next row.
                const Point at{160, middleOf(wheel).y + engine::PickerWheel::kRowHeight};
                // The row chosen at the start. The closure owns the sheet and settles before it
                // reads the wheel, so a turn has finished by then. Hide, Disable and Remove work
                // on the wheel alone, not on the sheet.
                const int start = sheet->wheel()->selection().row;
                return {sheet->wheel(), at, {wheel.xMax + 10, at.y}, [this, sheet, start] {
                            settle();
                            return sheet->wheel()->selection().row != start;
                        }};
            }
        }
        return {};
    }

    // Starts at 0 in each case, as googletest builds a new fixture for every one.
    int releases = 0;
};

TEST_P(PressTable, OnlyAReleaseInsideActs) {
    const auto [kind, step] = GetParam();
    Pressable thing = make(kind);
    ASSERT_TRUE(thing.object);
    // Without this, a thing that had already acted would make the check after the lift
    // meaningless.
    ASSERT_FALSE(thing.acted());

    p.touch(TouchPhase::Began, thing.at.x, thing.at.y);
    p.advance(200);  // long enough for a row's highlight
    Point end = thing.at;
    auto phase = TouchPhase::Ended;
    switch (step) {
        case Step::EndInside:
            break;
        case Step::MoveOutThenEnd:
            p.touch(TouchPhase::Moved, thing.out.x, thing.out.y);
            end = thing.out;
            break;
        case Step::Cancel:
            // The point stays inside the thing, so the phase alone tells this case from EndInside.
            phase = TouchPhase::Cancelled;
            break;
        case Step::Hide:
            thing.object->setVisible(false);
            break;
        case Step::Disable:
            thing.object->setTouchEnabled(false);
            break;
        case Step::Remove:
            thing.object->removeSelf();
            break;
    }
    p.touch(phase, end.x, end.y);
    // Checked both ways: EndInside has to act, which shows that the press point really hits the
    // thing. Otherwise the other five steps would pass on a point that touches nothing.
    EXPECT_EQ(thing.acted(), step == Step::EndInside);

    // Shown and enabled again, the thing has forgotten the press: a release alone does nothing.
    if (step == Step::Hide || step == Step::Disable) {
        // The step changed one of the two flags; setting both serves either case. No Began comes
        // before the Ended below, so only a press kept from earlier could make the thing act.
        thing.object->setVisible(true);
        thing.object->setTouchEnabled(true);
        p.touch(TouchPhase::Ended, thing.at.x, thing.at.y);
        EXPECT_FALSE(thing.acted());
    }
}

// Both arrays are indexed by enum value and must keep the order of Kind and Step. Kind::Wheel with
// Step::Hide is 5 and 3, which gives WheelHide.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Kind, Step>>& info) {
    static const char* kinds[] = {"Button",      "ResultRow", "HomeRow", "LocatorRow",
                                  "MinistryRow", "Wheel",     "Overlay"};
    static const char* steps[] = {"EndInside", "MoveOutThenEnd", "Cancel",
                                  "Hide",      "Disable",        "Remove"};
    return std::string(kinds[int(std::get<0>(info.param))]) + steps[int(std::get<1>(info.param))];
}

// Seven kinds by six steps make 42 cases. An enumerator missing from these lists is simply not
// run.
INSTANTIATE_TEST_SUITE_P(
    EveryPressable, PressTable,
    ::testing::Combine(::testing::Values(Kind::Button, Kind::ResultRow, Kind::HomeRow,
                                         Kind::LocatorRow, Kind::MinistryRow, Kind::Wheel,
                                         Kind::Overlay),
                       ::testing::Values(Step::EndInside, Step::MoveOutThenEnd, Step::Cancel,
                                         Step::Hide, Step::Disable, Step::Remove)),
    caseName);

}  // namespace
}  // namespace zv::screens::test_support
