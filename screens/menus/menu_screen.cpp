/*
 * Fills a menu page from one MenuRow: background, bar and strip first, then a column of buttons
 * laid out top down. The column's position travels in nextTop_, which build() sets below the strip
 * and addButton() moves on, so the order of the calls is the order on screen. A press pushes a
 * screen named after the registry's tag or starts the nearest flow inherited from NearestScreen.
 */
#include "screens/menus/menu_screen.h"

#include "kit/ui/nav_bar.h"
#include "shell/navigation/chrome.h"

namespace zv::screens {

namespace {
constexpr double kFirstButtonGap = 30;
constexpr double kButtonGap = 20;
}  // namespace

MenuScreen::MenuScreen(shell::ScreenKey key, shell::AppState& state, MenuRow row)
    : NearestScreen(key, state, row.tag, shell::BackButton::None), row_(row) {}

void MenuScreen::build() {
    insert(shell::whitePage(state_));
    auto bar = shell::navigationBar(state_, shell::registry(tag_).title);
    insert(bar);
    auto strip = shell::titleStrip(state_, "CONSULTAS", kit::navBarBottom(*bar));
    insert(strip);
    nextTop_ = strip->contentBounds().yMax + kFirstButtonGap;

    // The inner handler copies `kind`, because it runs long after this local and build() itself
    // are gone.
    auto push = [this](shell::ScreenKind kind) {
        return guard([this, kind](const engine::TouchEvent&) {
            PushScreen(shell::moduleName(kind, tag_));
            return true;
        });
    };
    addButton(row_.listingLabel, push(shell::ScreenKind::Listing));
    addButton(row_.searchLabel, push(shell::ScreenKind::Search));
    if (row_.hasNearest) {
        addButton(
            kNearestLabel, guard([this](const engine::TouchEvent&) {
                findNearest({shell::RegistryFilterSuffix(tag_), tag_, ReportAfterNearest::Emptied});
                return true;
            }));
    }
}

// Subtracting yMin turns a wanted top edge into an origin: with nextTop_ 100 and yMin -20 the
// origin goes to 120. If the button then ends at 140, the next one starts at 160.
void MenuScreen::addButton(std::string_view label, kit::ButtonHandler onRelease) {
    auto button =
        kit::newButton(state_.engine, {.defaultImage = "assets/elements/buttonBar/buttonBar.png",
                                       .over = "assets/elements/buttonBar/buttonBar_over.png",
                                       .text = std::string(label),
                                       .size = 14,
                                       .textColor = {0, 0, 0, 255},
                                       .emboss = true,
                                       .onRelease = std::move(onRelease)});
    // The button's images are centred on its origin.
    button->setPosition(state_.visibleScreen().centreX(), nextTop_ - button->localBounds().yMin);
    insert(button);
    nextTop_ = button->contentBounds().yMax + kButtonGap;
    buttons_.push_back(std::move(button));
}

}  // namespace zv::screens
