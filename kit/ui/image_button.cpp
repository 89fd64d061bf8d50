#include "kit/ui/image_button.h"

#include <cmath>

namespace zv::kit {

namespace {
// A sideways drag longer than this gives the touch up to a scroller beneath a move button.
constexpr double kMoveButtonSlack = 15;
}  // namespace

ImageButton::ImageButton(Token, engine::Engine& engine, ButtonOptions options)
    : options_(std::move(options)), press_(engine.touches()) {}

std::shared_ptr<ImageButton> newButton(engine::Engine& engine, ButtonOptions options) {
    auto button = std::make_shared<ImageButton>(ImageButton::Token{}, engine, std::move(options));
    button->build();
    return button;
}

std::shared_ptr<ImageButton> ImageButton::from(const engine::TouchEvent& event) {
    return std::dynamic_pointer_cast<ImageButton>(event.target);
}

void ImageButton::build() {
    defaultImage_ = engine::Image::make(options_.defaultImage);
    insert(defaultImage_);
    if (!options_.over.empty()) {
        overImage_ = engine::Image::make(options_.over);
        overImage_->setVisible(false);
        insert(overImage_);
    }
    if (options_.text) setText(*options_.text);
    if (options_.pressed) setPressed(true);

    std::weak_ptr<ImageButton> weak = std::static_pointer_cast<ImageButton>(shared_from_this());
    setTouchListener([weak](const engine::TouchEvent& event) {
        auto self = weak.lock();
        return self && self->onTouch(event);
    });
}

void ImageButton::removeLabel() {
    for (auto* label : {&text_, &highlight_, &shadow_}) {
        if (*label) (*label)->removeSelf();
        label->reset();
    }
}

void ImageButton::setText(const std::string& text) {
    removeLabel();
    label_ = text;
    const auto& o = options_;
    auto makeLabel = [&](engine::Color color, double dx, double dy) {
        auto t = engine::Text::make(text, o.font, o.size);
        t->setTextColor(color);
        t->setPosition(dx, dy);
        insert(t);
        return t;
    };
    if (o.emboss) {
        const double brightness = (o.textColor.r + o.textColor.g + o.textColor.b) / 3.0;
        const bool light = brightness > 127;
        // A light label gets a faint light edge and a clear dark one; a dark label the reverse.
        highlight_ =
            makeLabel({255, 255, 255, std::uint8_t(light ? 20 : 140)}, 1.5, 1.5 + o.offset);
        shadow_ = makeLabel({0, 0, 0, std::uint8_t(light ? 128 : 20)}, -1, o.offset - 1);
    }
    text_ = makeLabel(o.textColor, 0, o.offset);
}

void ImageButton::setPressed(bool pressed) {
    pressed_ = pressed;
    showOver(pressed);
}

void ImageButton::showOver(bool over) {
    if (!overImage_) return;
    defaultImage_->setVisible(!over);
    overImage_->setVisible(over);
}

void ImageButton::showPressedLook(bool pressedLook) {
    // A switch that is on rests on its over image and presses to its default image.
    const bool traded = options_.switchButton && pressed_;
    showOver(pressedLook != traded);
}

bool ImageButton::holdsTouch(const engine::TouchEvent& event) {
    const bool wasPressed = press_.object() != nullptr;
    if (press_.holds(event)) return true;
    // A scroller that took the focus over, a hide, a disable or a later touch ends the press.
    if (wasPressed) showOver(options_.switchButton && pressed_);
    return false;
}

bool ImageButton::onTouch(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began:
            return began(event);
        case engine::TouchPhase::Moved:
            return moved(event);
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            return ended(event);
    }
    return false;
}

bool ImageButton::began(const engine::TouchEvent& event) {
    showPressedLook(true);
    bool handled = true;
    if (options_.onEvent) {
        handled = options_.onEvent(ButtonEvent{ButtonPhase::Press, std::nullopt});
    } else if (options_.onPress) {
        handled = options_.onPress(event);
    }
    press_.press(event);
    return handled;
}

bool ImageButton::moved(const engine::TouchEvent& event) {
    if (!holdsTouch(event)) return false;
    const engine::Bounds b = contentBounds();
    const engine::Point p = event.point;
    if (options_.moveButton) {
        if (std::abs(p.x - event.start.x) > kMoveButtonSlack || p.x <= b.xMin || p.x >= b.xMax) {
            showPressedLook(false);
            return false;
        }
        // Up and down moves never give the touch up.
        showPressedLook(p.y > b.yMin && p.y < b.yMax);
        return true;
    }
    showPressedLook(b.contains(p));
    return true;
}

bool ImageButton::ended(const engine::TouchEvent& event) {
    if (!holdsTouch(event)) return false;
    const bool releasedInside = press_.release(event);
    if (releasedInside && options_.switchButton) pressed_ = !pressed_;
    // Whatever way the touch ended, the look matches the state: a plain button rests on its
    // default image, a switch shows its over image exactly while it is on.
    showOver(options_.switchButton && pressed_);
    if (!releasedInside) return true;
    if (options_.onEvent) return options_.onEvent(ButtonEvent{ButtonPhase::Release, event});
    if (options_.onRelease) return options_.onRelease(event);
    return true;
}

}  // namespace zv::kit
