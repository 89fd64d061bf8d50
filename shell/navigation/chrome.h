#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/font_engine.h"
#include "engine/group.h"
#include "engine/shapes.h"
#include "kit/ui/button_options.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// What every screen of a registry draws around its content.

// The white page behind everything, the size of the visible screen.
std::shared_ptr<engine::Rectangle> whitePage(const AppState& state);

// The navigation bar with a title in white, 13 below the bar's centre, and a back button when
// `back` is given; a tap on the bar's body does nothing. Its top edge lies at the top of the
// visible screen, and it spans the visible width.
std::shared_ptr<engine::Group> navigationBar(AppState& state, std::string_view title,
                                             kit::ButtonHandler back = {});

struct TitleBarOptions {
    std::string image = "assets/titleBar/titleBar.png";
    double imageW = 320;
    double imageH = 30;
    std::string text;
    std::string font = engine::kSystemFont;
    double size = 12;
};

// The captioned strip under a navigation bar: the strip image with its top-left corner at the
// group's origin and the caption centred on it, wrapped to the strip's width, in the default
// text colour (white).
std::shared_ptr<engine::Group> CreateTitleBar(TitleBarOptions options);

// A title strip with the caption as the registry screens show it (system font, 14, the
// visible width), centred on the visible screen with its top edge at `top`. It takes every touch
// on it.
std::shared_ptr<engine::Group> titleStrip(const AppState& state, const std::string& caption,
                                          double top);

}  // namespace zv::shell
