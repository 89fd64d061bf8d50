/*
 * Shows the credits as a column of names and roles that scrolls beneath a fixed navigation bar.
 * build puts in the white page and the bar, and Init then adds the scroll view, whose top edge is
 * measured from that bar, so build has to come first. cleanScreen ends the view and drops it.
 */
#include "shell/about/about_screen.h"

#include <array>
#include <utility>

#include "kit/scroll/scroll_stack.h"
#include "kit/ui/nav_bar.h"
#include "kit/ui/paragraph_elements.h"
#include "shell/navigation/chrome.h"
#include "shell/texts/credit_names.h"

namespace zv::shell {

namespace {

constexpr double kFirstLine = 10;
constexpr double kNameGap = 5;
// 15 after a role, and 5 more before the next name.
constexpr double kRoleGap = 20;

std::array<std::pair<const char*, const char*>, 6> credits() {
    const auto& n = texts::kCreditNames;
    return {{{n[0], "Responsable ZELBOR"},
             {n[1], "Responsable ZELBOR VORIVI"},
             {n[2], "Programador"},
             {n[3], "Web Services"},
             {n[4], "Diseño Gráfico"},
             {"EQUIPO ZELBOR", "Soporte"}}};
}

}  // namespace

AboutScreen::AboutScreen(ScreenKey key, AppState& state) : AppScreen(key, state) {}

void AboutScreen::build() {
    insert(whitePage(state_));
    navBar_ = navigationBar(state_, kTitle);
    insert(navBar_);
}

void AboutScreen::Init() {
    SetupScrollView();
    // The view was inserted after the bar and would otherwise lie over it.
    toFront(*navBar_);
}

void AboutScreen::SetupScrollView() {
    auto& engine = state_.engine;
    const auto screen = state_.visibleScreen();
    kit::ScrollStack stack(
        engine, {.top = kit::navBarBottom(*navBar_), .bottom = screen.top() + state_.barHeight(2)},
        kFirstLine);
    for (const auto& [name, role] : credits()) {
        stack.add(kit::CreateTitleElement(engine, {.titleText = name, .titleSize = 18}),
                  screen.left(), kNameGap);
        stack.add(kit::CreateDetailElement(engine, {.detailText = role, .detailSize = 12}),
                  screen.left(), kRoleGap);
    }
    auto view = stack.finish({});
    view->setAlpha(1);
    // Inserted before the move below, which leaves the local pointer empty.
    insert(view);
    view_ = std::move(view);
}

void AboutScreen::cleanScreen() {
    // Until Init has run there is no view to end, and after the reset a second call does nothing.
    if (view_) view_->cleanUp();
    view_.reset();
}

}  // namespace zv::shell
