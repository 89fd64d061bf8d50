#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/press_tracker.h"
#include "engine/text.h"
#include "kit/ui/button_options.h"

namespace zv::kit {

// The app's push button: a rest image and an optional pressed image centred on the origin, an
// optional label above them, and the handlers of the touch.
class ImageButton : public engine::Group {
    struct Token {};

  public:
    ImageButton(Token, engine::Engine& engine, ButtonOptions options);

    // Replaces the label, in the size, font, colour, offset and emboss given at construction.
    void setText(const std::string& text);
    // Sets the switch state and shows the matching image.
    void setPressed(bool pressed);
    bool pressed() const { return pressed_; }
    // A finger holds the button pressed; false once a scroller has taken its touch over.
    bool held() const { return press_.pressed(); }

    const ButtonOptions& options() const { return options_; }
    // The rest image, and the pressed one (null without a pressed look).
    const std::shared_ptr<engine::Image>& defaultImage() const { return defaultImage_; }
    const std::shared_ptr<engine::Image>& overImage() const { return overImage_; }
    const std::shared_ptr<engine::Text>& text() const { return text_; }
    const std::shared_ptr<engine::Text>& highlight() const { return highlight_; }
    const std::shared_ptr<engine::Text>& shadow() const { return shadow_; }
    // The label as last set, absent while there is none.
    const std::optional<std::string>& label() const { return label_; }

    // The button a touch event was delivered to, when it was one.
    static std::shared_ptr<ImageButton> from(const engine::TouchEvent& event);

    // Fields callers hang on a button and read back through the touch event's target.
    int id = 0;
    int index = 0;
    int superIndex = 0;
    int n = 0;

  private:
    friend std::shared_ptr<ImageButton> newButton(engine::Engine& engine, ButtonOptions options);
    void build();
    bool onTouch(const engine::TouchEvent& event);
    bool began(const engine::TouchEvent& event);
    bool moved(const engine::TouchEvent& event);
    bool ended(const engine::TouchEvent& event);
    // Whether the event belongs to the press under way; a dropped press shows the look of the
    // state again.
    bool holdsTouch(const engine::TouchEvent& event);
    // Shows the pressed look (true) or the rest look (false) of the current touch.
    void showPressedLook(bool pressedLook);
    void showOver(bool over);
    void removeLabel();

    ButtonOptions options_;
    std::shared_ptr<engine::Image> defaultImage_;
    std::shared_ptr<engine::Image> overImage_;
    std::shared_ptr<engine::Text> text_, highlight_, shadow_;
    std::optional<std::string> label_;
    engine::PressTracker press_;
    bool pressed_ = false;
};

// Makes a button from its options: the images, the label when given, the starting state and the
// touch listener.
std::shared_ptr<ImageButton> newButton(engine::Engine& engine, ButtonOptions options);

}  // namespace zv::kit
