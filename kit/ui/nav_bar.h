#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/font_engine.h"
#include "engine/group.h"
#include "kit/ui/button_options.h"

namespace zv::kit {

struct NavBarOptions {
    std::string navBarImage;
    ButtonHandler navBarCallback;
    std::string backButtonImage;
    // The back button is made only when this is given.
    ButtonHandler backButtonCallback;
    std::string title = "TITULO";
    engine::Color titleColor{255, 255, 255, 255};
    double titleSize = 24;
    std::string font = engine::kSystemFont;
    double yOffSet = 0;  // how far below the bar's centre the title sits
};

// Duration of the back button's slide and fade in.
constexpr double kBackButtonGlideMs = 400;
// Size of a title that had to be shortened to clear the back button.
constexpr double kShortenedTitleSize = 25;

// The bar at the top of a screen: children, bottom to top, the bar button (centred on y = 0), the
// back button when a back handler was given, and the title. The back button slides in from the
// right and fades in; a title that would run under it is shortened until it clears it.
std::shared_ptr<engine::Group> CreateNavBar(engine::Engine& engine, NavBarOptions options);

// The bar image's bottom edge in the frame the bar is placed in, where what lies under the bar
// begins. The group may reach lower: the title drops on iPhone OS.
double navBarBottom(const engine::Group& navBar);
// The bar image's height.
double navBarHeight(const engine::Group& navBar);

}  // namespace zv::kit
