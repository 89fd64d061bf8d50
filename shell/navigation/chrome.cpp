#include "shell/navigation/chrome.h"

#include "engine/image.h"
#include "engine/paragraph.h"
#include "kit/ui/nav_bar.h"
#include "kit/ui/touch_backing.h"
#include "kit/ui/visible_screen.h"

namespace zv::shell {

std::shared_ptr<engine::Rectangle> whitePage(const AppState& state) {
    const auto screen = state.visibleScreen();
    return kit::spanningRectangle(screen, screen.top(), screen.height(), {255, 255, 255, 255});
}

std::shared_ptr<engine::Group> navigationBar(AppState& state, std::string_view title,
                                             kit::ButtonHandler back) {
    kit::NavBarOptions options{.navBarImage = "assets/navBar/navBar.png",
                               .title = std::string(title),
                               .titleColor = {255, 255, 255, 255},
                               .yOffSet = 13};
    if (back) {
        options.backButtonImage = "assets/navBar/back.png";
        options.backButtonCallback = std::move(back);
    }
    auto bar = kit::CreateNavBar(state.engine, std::move(options));
    // The bar image is centred on the group's y = 0 and spans the visible width from its x = 0.
    const auto screen = state.visibleScreen();
    bar->setPosition(screen.left(), screen.top() - bar->localBounds().yMin);
    return bar;
}

std::shared_ptr<engine::Group> CreateTitleBar(TitleBarOptions options) {
    auto group = engine::Group::make();
    auto strip = engine::Image::make(options.image, options.imageW, options.imageH);
    strip->setReferencePoint(engine::ReferencePoint::TopLeft);
    strip->setPosition(0, 0);
    // Nothing beneath the strip reacts to a touch on it.
    kit::takeEveryTouch(*strip);
    group->insert(strip);
    auto caption = engine::Paragraph::make(options.text, {.width = options.imageW,
                                                          .font = options.font,
                                                          .size = options.size,
                                                          .lineSpace = 0,
                                                          .align = engine::TextAlign::Center});
    caption->setReferencePoint(engine::ReferencePoint::Center);
    caption->setPosition(options.imageW / 2, options.imageH / 2);
    group->insert(caption);
    return group;
}

std::shared_ptr<engine::Group> titleStrip(const AppState& state, const std::string& caption,
                                          double top) {
    // The visible width rather than the design's 320, which leaves bands beside it on a wider
    // screen; on the design's proportions the two are the same.
    const auto screen = state.visibleScreen();
    auto strip = CreateTitleBar({.imageW = screen.width(), .text = caption, .size = 14});
    strip->setReferencePoint(engine::ReferencePoint::TopLeft);
    strip->setPosition(screen.left(), top);
    return strip;
}

}  // namespace zv::shell
