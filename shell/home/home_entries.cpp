/*
 * Turns the registry and screen tab tables into the rows of the home list. The bottom bars look up
 * their tabs in the same tables, so a row and its tab lead to the same screen.
 */
#include "shell/home/home_entries.h"

#include <algorithm>

#include "shell/bars/screen_tabs.h"

namespace zv::shell {

namespace {

std::string icon(int number) {
    return "assets/home/button/" + std::to_string(number) + "_Btn.png";
}

HomeEntry registryRow(const Registry& r) {
    // An empty subtitle becomes none, which makes the home screen centre the title on the icon.
    std::optional<std::string> subtitle;
    if (!r.homeSubtitle.empty()) subtitle = std::string(r.homeSubtitle);
    return {std::string(r.homeTitle),
            std::move(subtitle),
            icon(r.homeRow),
            r.bar,
            r.position,
            r.tag,
            {}};
}

// With no registry set, HomeScreen::open goes to the named screen instead of a stack's top.
HomeEntry screenRow(const ScreenTab& tab) {
    return {std::string(tab.homeTitle),
            std::nullopt,
            icon(tab.homeIcon),
            tab.bar,
            tab.position,
            std::nullopt,
            std::string(tab.screen)};
}

}  // namespace

std::vector<HomeEntry> homeEntries() {
    std::vector<const Registry*> rows;
    for (const auto& r : kRegistries) rows.push_back(&r);
    // Only the pointers are sorted; the table keeps its own order.
    std::sort(rows.begin(), rows.end(),
              [](const Registry* a, const Registry* b) { return a->homeRow < b->homeRow; });
    std::vector<HomeEntry> entries;
    for (const auto* r : rows) entries.push_back(registryRow(*r));
    for (const auto& tab : kScreenTabs) entries.push_back(screenRow(tab));
    return entries;
}

}  // namespace zv::shell
