#include "shell/bars/bottom_bars.h"

#include "engine/image.h"
#include "kit/scroll/scrollable_list.h"
#include "kit/ui/image_button.h"
#include "kit/ui/touch_backing.h"
#include "shell/bars/screen_tabs.h"
#include "shell/home/home_screen.h"

namespace zv::shell {

namespace {

constexpr double kTabWidth = 64;
constexpr double kTabHeight = 50;
constexpr double kTabPadding = 5;

// What a tab opens: home, the top of a registry's stack, or a screen without a stack.
void OpenTab(AppState& state, int bar, int position) {
    auto& host = state.engine.scenes();
    if (position == 1) {
        state.bar(bar).setVisible(false);
        host.gotoScene(HomeScreen::kName, engine::SceneEffect::CrossFade);
        return;
    }
    for (const auto& tab : kScreenTabs) {
        if (tab.bar == bar && tab.position == position) {
            host.gotoScene(std::string(tab.screen), engine::SceneEffect::CrossFade);
            return;
        }
    }
    for (const auto& r : kRegistries) {
        if (r.bar == bar && r.position == position) {
            host.gotoScene(state.sceneTable(r.tag).back(), engine::SceneEffect::CrossFade);
            return;
        }
    }
}

// The tabs' one handler: bar 1 gives up the keyboard on every touch, then a release marks the
// tab and opens what it stands for. It claims no touch: the strip beneath must see each touch
// begin, to take over a sideways drag, and end, to let it go; the bar's background takes it last.
bool OnTab(AppState& state, int bar, const kit::ButtonEvent& event) {
    if (bar == 1) state.engine.platform().widgets().setKeyboardFocus(nullptr);
    if (event.phase != kit::ButtonPhase::Release || !event.touch) return false;
    auto button = kit::ImageButton::from(*event.touch);
    if (!button) return false;
    markTab(state.bar(bar), button->n);
    OpenTab(state, bar, button->n);
    return false;
}

}  // namespace

void markTab(BottomBar& bar, int position) {
    for (auto& tab : bar.list) tab->setPressed(false);
    if (position >= 1 && position <= static_cast<int>(bar.list.size())) {
        bar.list[static_cast<std::size_t>(position - 1)]->setPressed(true);
    }
}

std::shared_ptr<BottomBar> makeBottomBar(AppState& state, int number) {
    auto bar = BottomBar::make();
    const int first = number == 1 ? 1 : 10, last = number == 1 ? 9 : 13;
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    for (int image = first; image <= last; ++image) {
        const std::string base = "assets/tabBar/tab_" + std::to_string(image);
        auto tab = kit::newButton(state.engine, {.defaultImage = base + ".png",
                                                 .over = base + "_over.png",
                                                 .onEvent =
                                                     [&state, number](const kit::ButtonEvent& e) {
                                                         return OnTab(state, number, e);
                                                     },
                                                 .moveButton = true,
                                                 .switchButton = true});
        tab->n = image - first + 1;
        bar->list.push_back(tab);
        items.push_back(tab);
    }

    const auto screen = state.visibleScreen();
    const double bottom = screen.bottom();
    // Stretched over the visible width, so that a wider screen shows no gap beside the bar and
    // its background takes every touch across the screen.
    auto background =
        engine::Image::make("assets/tabBar/tabBarBackground.png", screen.width(), kBarHeight);
    background->setReferencePoint(engine::ReferencePoint::BottomLeft);
    background->setPosition(screen.left(), bottom);
    // The background takes every touch that lands on it: nothing beneath the bar reacts.
    kit::takeEveryTouch(*background);

    auto strip = kit::ScrollableList::createH(state.engine, std::move(items),
                                              {.orientation = "h",
                                               .snap = true,
                                               .width = screen.width(),
                                               .elemWidth = kTabWidth,
                                               .elemHeight = kTabHeight,
                                               .elemHPadding = kTabPadding,
                                               .elemVPadding = 0,
                                               .bgColor = {5, 5, 5, 0}});
    const double backgroundCentre = bottom - kBarHeight / 2;
    strip->setPosition(screen.left(), backgroundCentre + 2 - strip->height() / 2);

    bar->insert(background);
    bar->insert(strip);
    bar->setVisible(false);
    return bar;
}

}  // namespace zv::shell
