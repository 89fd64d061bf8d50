#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/font_engine.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace zv::kit {

// A handler answers whether the touch was handled; false lets it go on to what lies beneath.
using ButtonHandler = std::function<bool(const engine::TouchEvent&)>;

enum class ButtonPhase { Press, Release };

// What an onEvent handler receives: the press alone, or the release with its touch event.
struct ButtonEvent {
    ButtonPhase phase = ButtonPhase::Press;
    std::optional<engine::TouchEvent> touch;
};
using ButtonEventHandler = std::function<bool(const ButtonEvent&)>;

struct ButtonOptions {
    std::string defaultImage;  // the rest image; every button has one
    std::string over;          // the pressed image; empty for no pressed look
    std::optional<std::string> text;
    double size = 20;
    std::string font = engine::kSystemFontBold;
    engine::Color textColor{255, 255, 255, 255};
    double offset = 0;  // downward shift of the label
    bool emboss = false;
    ButtonHandler onPress;
    ButtonHandler onRelease;
    ButtonEventHandler onEvent;  // replaces onPress and onRelease when given
    // Gives a sideways drag up to a scroller beneath.
    bool moveButton = false;
    // Keeps a pressed state that each tap inside turns over.
    bool switchButton = false;
    bool pressed = false;
};

}  // namespace zv::kit
