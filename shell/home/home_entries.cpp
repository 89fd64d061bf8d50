#include "shell/home/home_entries.h"

#include <algorithm>

#include "shell/about/about_screen.h"
#include "shell/message/message_screen.h"

namespace zv::shell {

namespace {

std::string icon(int number) {
    return "assets/home/button/" + std::to_string(number) + "_Btn.png";
}

HomeEntry registryRow(const Registry& r) {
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

HomeEntry screenRow(const char* title, int iconNumber, int position, const char* screen) {
    return {title, std::nullopt, icon(iconNumber), 2, position, std::nullopt, screen};
}

}  // namespace

std::vector<HomeEntry> homeEntries() {
    std::vector<const Registry*> rows;
    for (const auto& r : kRegistries) rows.push_back(&r);
    std::sort(rows.begin(), rows.end(),
              [](const Registry* a, const Registry* b) { return a->homeRow < b->homeRow; });
    std::vector<HomeEntry> entries;
    for (const auto* r : rows) entries.push_back(registryRow(*r));
    // The icon files of the last two rows are numbered 12 and 13.
    entries.push_back(screenRow("MENSAJES", 12, 3, MessageScreen::kName));
    entries.push_back(screenRow("ZELBOR VORIVI", 13, 4, AboutScreen::kName));
    return entries;
}

}  // namespace zv::shell
