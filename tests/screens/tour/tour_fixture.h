#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/display_object.h"
#include "kit/ui/image_button.h"
#include "kit/ui/tab_bar.h"
#include "screens/details/detail_screen.h"
#include "screens/listings/listing_table.h"
#include "screens/lists/list_members.h"
#include "screens/lists/result_list.h"
#include "screens/menus/menu_screen.h"
#include "screens/menus/search_screen.h"
#include "tests/screens/listings/listing_fixture.h"

namespace zv::screens::test_support {

// What the app holds that a screen must give back when it leaves.
struct Holdings {
    std::size_t displayObjects, frameListeners, keyListeners, timers, tweens;
    std::size_t locationListeners, pendingRequests;
    bool operator==(const Holdings&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "{objects " << h.displayObjects << ", frame listeners " << h.frameListeners
               << ", key listeners " << h.keyListeners << ", timers " << h.timers << ", tweens "
               << h.tweens << ", location listeners " << h.locationListeners << ", requests out "
               << h.pendingRequests << "}";
}

// Resident memory of this process in kilobytes.
inline long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// The whole app walked as a person walks it: taps on home rows, tabs, buttons, list rows and the
// back button, the back key, typed searches and picker choices, each request answered as the
// registry would. Every screen on show is noted by its module name.
class TourFixture : public ListingFixtureOf<AppFixture> {
  protected:
    Holdings holdings() {
        auto& e = p.engine();
        return {engine::DisplayObject::liveCount(),
                e.frames().count(),
                e.keys().count(),
                e.timers().count(),
                e.tweens().count(),
                p.locationListenerCount(),
                p.pendingRequests().size()};
    }

    // Past the splash, with the news request failed, on the home screen.
    void reachHome() {
        p.advance(3000);
        for (std::size_t i = 0; i < p.requests().size(); ++i) p.failRequest(i);
        settle();
        ASSERT_EQ(host().currentName(), "homeScene");
    }

    // Lets the step's effects end and notes the screen it led to.
    void arrive() {
        settle();
        visited.insert(host().currentName());
    }
    void tap(const std::string& text) {
        ASSERT_TRUE(tapText(text)) << text << " is not on show on " << host().currentName();
        arrive();
    }
    void tapMiddleOf(const engine::DisplayObject& o) {
        tapMiddle(p, o.contentBounds());
        arrive();
    }
    void expectOn(const std::string& module) { ASSERT_EQ(host().currentName(), module); }

    // The home row of a registry, after the list is pulled up far enough to show it.
    void tapHomeRow(shell::RegistryTag tag) {
        const std::string title(shell::registry(tag).homeTitle);
        const double listBottom = state->screenY + state->screenHeight - 80;
        for (int pulls = 0; pulls < 4; ++pulls) {
            const auto b = p.boundsOfLaidOutText(title);
            ASSERT_TRUE(b) << title;
            if (b->yMax < listBottom) break;
            p.drag({160, 300}, {160, 160}, 6);
            settle();
        }
        tap(title);
    }
    // The tab of a bar at a position (1: home), the strip first slid to show it.
    void tapTab(int bar, int position) {
        auto& tab = *state->bar(bar).list.at(static_cast<std::size_t>(position - 1));
        const double left = state->screenX, right = state->screenX + state->screenWidth;
        for (int slides = 0; slides < 4; ++slides) {
            const auto b = tab.contentBounds();
            if (b.xMin >= left && b.xMax <= right) break;
            const double dx = b.xMin < left ? 150 : -150;
            const double y = (b.yMin + b.yMax) / 2;
            p.drag({160, y}, {160 + dx, y}, 6);
            settle();
        }
        tapMiddleOf(tab);
    }
    void tapRegistryTab(shell::RegistryTag tag) {
        const auto& r = shell::registry(tag);
        tapTab(r.bar, r.position);
        expectOn(state->sceneTable(tag).back());
    }
    void goHome(shell::RegistryTag tag) {
        tapTab(shell::registry(tag).bar, 1);
        expectOn("homeScene");
    }

    // One step back, by the key or by the navigation bar's back button, to the module given.
    void backKey(const std::string& to) {
        p.key("back", engine::KeyPhase::Down);
        p.key("back", engine::KeyPhase::Up);
        arrive();
        expectOn(to);
    }
    void backButton(const std::string& to) {
        auto button = findBackButton(*host().current());
        ASSERT_NE(button, nullptr) << "no back button on " << host().currentName();
        tapMiddleOf(*button);
        expectOn(to);
    }

    // Types into a search mode's field (after its tab, when it is not the first) and presses
    // its "Buscar".
    void search(shell::RegistryTag tag, std::size_t mode, const std::string& typed) {
        if (mode != 0) tap(std::string(searchTable(tag).modes[mode].tab));
        auto* screen = dynamic_cast<SearchScreen*>(current());
        ASSERT_NE(screen, nullptr);
        p.type(screen->controls().at(mode).field, typed);
        ASSERT_TRUE(tapText("Buscar"));
    }

    void tapListRow(std::size_t id) {
        auto* list = dynamic_cast<ResultList*>(current());
        ASSERT_NE(list, nullptr) << host().currentName();
        tapMiddleOf(*list->rowList()->row(id - 1));
    }

    // Every tab of the detail on show, the map's last, then back to the first.
    void tapEveryDetailTab() {
        auto* detail = dynamic_cast<DetailScreen*>(current());
        ASSERT_NE(detail, nullptr) << host().currentName();
        if (!detail->tabBar()) return;
        std::vector<std::string> labels;
        for (const auto& tab : detail->tabBar()->tabs()) labels.push_back(*tab->label());
        for (std::size_t i = 1; i < labels.size(); ++i) tap(labels[i]);
        ASSERT_TRUE(p.popup) << "the map tab opened no page on " << host().currentName();
        tap(labels.front());
        EXPECT_FALSE(p.popup);
    }

    std::set<std::string> visited;

  private:
    static const kit::ImageButton* findBackButton(const engine::DisplayObject& o) {
        if (const auto* b = dynamic_cast<const kit::ImageButton*>(&o)) {
            return b->options().defaultImage == "assets/navBar/back.png" ? b : nullptr;
        }
        const auto* g = dynamic_cast<const engine::Group*>(&o);
        if (!g) return nullptr;
        for (const auto& child : g->children()) {
            if (const auto* found = findBackButton(*child)) return found;
        }
        return nullptr;
    }
};

}  // namespace zv::screens::test_support
