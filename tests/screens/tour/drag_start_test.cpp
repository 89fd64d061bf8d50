// A drag belongs to where it began: one begun on the chrome (the navigation bar, a title strip, a
// tab bar, the bottom bar) never moves the content that lies beneath the chrome, while one begun
// on a button inside a scroll view, or on a list row, scrolls its view or list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/touch.h"
#include "kit/scroll/row_list.h"
#include "kit/scroll/scroll_view.h"
#include "kit/ui/tab_bar.h"
#include "tests/screens/lists/list_fixture.h"
#include "tests/screens/tour/tour_fixture.h"

namespace zv::screens::test_support {
namespace {

using engine::Bounds;
using engine::Point;
using engine::TouchPhase;
using shell::RegistryTag;
using shell::ScreenKind;

enum class Screen { Listing, Detail, ResultList };
enum class Start { NavigationBar, TitleStrip, TabBar, BottomBar, ButtonInView, Row };

struct Case {
    const char* name;
    Screen screen;
    Start start;
    bool scrolls;
};

const Case kCases[] = {
    {"NavigationBarOverAListing", Screen::Listing, Start::NavigationBar, false},
    {"TitleStripOverAListing", Screen::Listing, Start::TitleStrip, false},
    {"BottomBarUnderAListing", Screen::Listing, Start::BottomBar, false},
    {"NavigationBarOverADetail", Screen::Detail, Start::NavigationBar, false},
    {"TabBarOverADetail", Screen::Detail, Start::TabBar, false},
    {"BottomBarUnderADetail", Screen::Detail, Start::BottomBar, false},
    {"NavigationBarOverAResultList", Screen::ResultList, Start::NavigationBar, false},
    {"TabBarOverAResultList", Screen::ResultList, Start::TabBar, false},
    {"BottomBarUnderAResultList", Screen::ResultList, Start::BottomBar, false},
    {"FilterButtonInsideTheListingView", Screen::Listing, Start::ButtonInView, true},
    {"RowOfTheResultList", Screen::ResultList, Start::Row, true},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

Point middleOf(const Bounds& b) {
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// The first scroll view in the tree under `object`.
std::shared_ptr<kit::ScrollView> scrollViewIn(
    const std::shared_ptr<engine::DisplayObject>& object) {
    if (auto view = std::dynamic_pointer_cast<kit::ScrollView>(object)) return view;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(object)) {
        for (const auto& child : group->children()) {
            if (auto view = scrollViewIn(child)) return view;
        }
    }
    return nullptr;
}

class DragStart : public TourFixture, public ::testing::WithParamInterface<Case> {
  protected:
    // Opens the case's screen; answers what scrolls there.
    std::shared_ptr<engine::DisplayObject> openScreen(Screen screen) {
        switch (screen) {
            case Screen::Listing:
                openListing(RegistryTag::Tirva);
                return scrollViewIn(host().current());
            case Screen::Detail: {
                state->detailTable(RegistryTag::Tirva) = simplified(lookupAnswer("1001"));
                open(RegistryTag::Tirva,
                     {shell::firstScreen(RegistryTag::Tirva),
                      shell::moduleName(ScreenKind::Detail, RegistryTag::Tirva)});
                auto* detail = dynamic_cast<DetailScreen*>(current());
                return detail ? detail->views().front() : nullptr;
            }
            case Screen::ResultList: {
                state->dataTable(RegistryTag::Tirva) = establishments(50);
                state->reportTable(RegistryTag::Tirva) = records(
                    "<item><descripcion>Cantidad Total</descripcion>"
                    "<cantidad>4</cantidad></item>",
                    "item");
                open(RegistryTag::Tirva,
                     {shell::firstScreen(RegistryTag::Tirva),
                      shell::moduleName(ScreenKind::ListView, RegistryTag::Tirva)});
                auto* list = dynamic_cast<ResultList*>(current());
                return list ? list->rowList() : nullptr;
            }
        }
        return nullptr;
    }

    const kit::TabBar* tabBar() {
        if (auto* detail = dynamic_cast<DetailScreen*>(current())) return detail->tabBar().get();
        auto* list = dynamic_cast<ResultList*>(current());
        return list && list->reportTab() ? list->reportTab()->tabBar().get() : nullptr;
    }

    // Where the finger comes down. On the chrome, a point that no button of it holds, except
    // on the navigation bar, whose body is a button of its own.
    Point startOf(Start start) {
        const double right = state->screenX + state->screenWidth;
        switch (start) {
            case Start::NavigationBar:
                return {right - 10, state->screenY + 20};
            case Start::TitleStrip:
                return middleOf(*p.boundsOfText("FILTRAR ESTABLECIMIENTOS POR"));
            case Start::TabBar: {
                const auto& tabs = tabBar()->tabs();
                const Bounds first = tabs[0]->contentBounds(), second = tabs[1]->contentBounds();
                return {(first.xMax + second.xMin) / 2, middleOf(first).y};
            }
            case Start::BottomBar: {
                auto& bar = state->bar(1);
                const Bounds tab = bar.list[0]->contentBounds();
                return {middleOf(tab).x, bar.child(0)->contentBounds().yMin + 1};
            }
            case Start::ButtonInView:
                return middleOf(row(0).buttonList->contentBounds());
            case Start::Row:
                return middleOf(
                    dynamic_cast<ResultList*>(current())->rowList()->row(1)->contentBounds());
        }
        return {};
    }

    // The finger's moves after it came down: down from the bars at the top, up from the bottom
    // bar, and on a button inside a view sideways first, which hands the touch to the view.
    static std::vector<Point> pathFrom(Start start, Point at) {
        std::vector<Point> path;
        if (start == Start::ButtonInView) path.push_back(at = {at.x + 20, at.y});
        const double step =
            start == Start::NavigationBar || start == Start::TitleStrip || start == Start::TabBar
                ? 30
                : -30;
        for (int i = 0; i < 5; ++i) path.push_back(at = {at.x, at.y + step});
        return path;
    }
};

TEST_P(DragStart, OnlyWhatTheDragBeganOnMoves) {
    const Case& c = GetParam();
    const auto content = openScreen(c.screen);
    ASSERT_NE(content, nullptr);
    const std::string screen = host().currentName();
    const double restY = content->y();
    const std::size_t sent = p.requests().size();

    const Point at = startOf(c.start);
    ASSERT_TRUE(p.touch(TouchPhase::Began, at.x, at.y)) << "nothing takes the touch there";
    std::vector<double> seen;
    Point end = at;
    for (const Point step : pathFrom(c.start, at)) {
        p.frames(1);
        p.touch(TouchPhase::Moved, step.x, step.y);
        seen.push_back(content->y());
        end = step;
    }
    p.touch(TouchPhase::Ended, end.x, end.y);
    const bool moved = std::any_of(seen.begin(), seen.end(), [&](double y) { return y != restY; });
    EXPECT_EQ(moved, c.scrolls) << "y at rest " << restY << ", at the last move " << seen.back();
    settle();
    if (!c.scrolls) {
        EXPECT_DOUBLE_EQ(content->y(), restY);
    }
    // No tap came of the drag: no row opened its record, no filter its sheet, no screen changed.
    EXPECT_EQ(p.requests().size(), sent) << lastRequestPath();
    EXPECT_EQ(host().currentName(), screen);
    EXPECT_TRUE(p.alertsShown.empty());
    if (c.screen == Screen::Listing) {
        EXPECT_EQ(listing()->sheet(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChrome, DragStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::screens::test_support
