#include "kit/ui/nav_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"
#include "kit/text/cut_string.h"
#include "kit/ui/image_button.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

namespace {

constexpr double kDesignWidth = 320;
constexpr double kIosTitleDrop = 4;
constexpr double kBackButtonRise = 11;

std::shared_ptr<engine::Text> makeTitle(const std::string& text, const std::string& font,
                                        double size, engine::Color color, double x, double y) {
    auto title = engine::Text::make(text, font, size);
    title->setTextColor(color);
    title->setPosition(x, y);
    return title;
}

}  // namespace

std::shared_ptr<engine::Group> CreateNavBar(engine::Engine& engine, NavBarOptions options) {
    const auto metrics = engine.platform().metrics();
    // The caller puts the group at the screen's left edge.
    const auto screen = VisibleScreen::of(metrics).seenFromLeftEdge();
    // The two side bands of a screen wider than the design, together.
    const double E = std::max(0.0, screen.width() - kDesignWidth);

    auto group = engine::Group::make();
    auto bar = newButton(
        engine, {.defaultImage = options.navBarImage, .onRelease = options.navBarCallback});
    // Stretched over the visible width: a wider screen shows no gap beside the bar, and the bar
    // takes every touch on it.
    spanAcross(*bar, screen);
    group->insert(bar);

    const double titleY =
        options.yOffSet + (engine.platform().platformName() == "iPhone OS" ? kIosTitleDrop : 0);
    auto title = makeTitle(options.title, options.font, options.titleSize, options.titleColor,
                           screen.centreX(), titleY);
    group->insert(title);

    if (options.backButtonCallback) {
        auto back = newButton(engine, {.defaultImage = options.backButtonImage,
                                       .onRelease = options.backButtonCallback});
        const double bw = back->width();
        back->setAlpha(0);
        back->setPosition(1.5 * bw + E, options.yOffSet - kBackButtonRise);
        group->insert(back);
        engine.tween(back, {.time = kBackButtonGlideMs,
                            .easing = engine::Easing::OutExpo,
                            .x = std::floor(bw / 2) + E / 2 + 6});
        engine.tween(back,
                     {.time = kBackButtonGlideMs, .easing = engine::Easing::Linear, .alpha = 1.0});

        // About 4 units right of the back button's right edge once it rests.
        const double clearFrom = std::floor(bw / 2 + E / 2) + bw / 2 + 10;
        std::string text = options.title;
        while (screen.centredLeft(title->width()) < clearFrom && text.size() > 3) {
            // One byte shorter, two when an accented letter would be split, ending in "...".
            std::string cut =
                CutString(text, static_cast<int>(text.size()) - 1, TextVariant::Kit).value_or(text);
            // Each pass must shorten the title, so building the bar always ends.
            if (cut.size() >= text.size()) break;
            text = std::move(cut);
            title->removeSelf();
            title = makeTitle(text, options.font, kShortenedTitleSize, {255, 255, 255, 255},
                              screen.centreX(), titleY);
            group->insert(title);
        }
    }
    group->toFront(*title);
    return group;
}

double navBarBottom(const engine::Group& navBar) {
    return navBar.localToParent({0, navBar.child(0)->boundsInParent().yMax}).y;
}

double navBarHeight(const engine::Group& navBar) {
    return navBar.child(0)->height();
}

}  // namespace zv::kit
