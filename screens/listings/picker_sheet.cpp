#include "screens/listings/picker_sheet.h"

#include <algorithm>
#include <utility>

#include "engine/image.h"
#include "kit/ui/touch_backing.h"

namespace zv::screens {

namespace {
// The overlay's dim: grey at 50 of 255.
const engine::Color kDim{76, 76, 76, 50};
const engine::Color kGrey{76, 76, 76, 255};
const std::string kButtonImage = "assets/picker/button.png";
constexpr double kWheelWidth = 296;
constexpr double kLabelSize = 18;
}  // namespace

std::shared_ptr<PickerSheet> PickerSheet::make(engine::Engine& engine, PickerSheetOptions options) {
    auto sheet = std::make_shared<PickerSheet>(Token{}, engine);
    sheet->build(std::move(options));
    return sheet;
}

void PickerSheet::build(PickerSheetOptions options) {
    area_ = options.area;
    onChoose_ = std::move(options.onChoose);
    const double bottom = area_.bottom();

    overlay_ = kit::spanningRectangle(area_, area_.top(), area_.height(), kDim);
    overlay_->setAlpha(0);
    insert(overlay_);

    std::weak_ptr<PickerSheet> weak = std::static_pointer_cast<PickerSheet>(shared_from_this());
    button_ = kit::newButton(engine_, {.defaultImage = kButtonImage,
                                       .over = "assets/picker/buttonOver.png",
                                       .text = std::string("Seleccionar"),
                                       .size = 16,
                                       .textColor = kGrey,
                                       .emboss = true,
                                       .onRelease = [weak](const engine::TouchEvent&) {
                                           if (auto sheet = weak.lock()) sheet->choose();
                                           return true;
                                       }});
    // The button and the wheel's column keep their own width; a screen wider than they are shows
    // them centred on it (on the design's width that is its left edge).
    const double left = std::max(area_.left(), area_.centredLeft(button_->width()));
    button_->setReferencePoint(engine::ReferencePoint::TopLeft);
    button_->setPosition(left, bottom);
    // The bar's image is one colour across: stretched behind the button over the screen, it
    // backs the bar as the wheel's background backs the wheel, and the sheet's top edge runs
    // straight across a wide screen. Being the sheet's, it takes a tap beside the button and does
    // nothing with it, as the gaps of a navigation bar do; only the dimmed overlay closes the
    // sheet.
    barBacking_ = engine::Image::make(kButtonImage, button_->width(), button_->height());
    barBacking_->setReferencePoint(engine::ReferencePoint::TopLeft);
    barBacking_->setPosition(left, bottom);
    kit::spanAcross(*barBacking_, area_);
    kit::takeEveryTouch(*barBacking_);
    insert(barBacking_);
    insert(button_);

    wheel_ = engine::PickerWheel::make(engine_,
                                       {.labels = std::move(options.labels),
                                        .width = kWheelWidth,
                                        .font = engine::kSystemFontBold,
                                        .fontSize = kLabelSize,
                                        .startRow = options.startRow,
                                        .align = engine::TextAlign::Center},
                                       // The platform's wheel spans the sheet: its background
                                       // and band cover the screen beside the column too.
                                       {.left = area_.left() - left, .width = area_.width()});
    wheel_->setPosition(left, bottom + button_->height());
    insert(wheel_);

    // The group listens, not the overlay: an object at alpha 0 takes no touch, and the sheet must
    // hold every touch while the overlay fades in and out.
    setTouchListener([weak](const engine::TouchEvent& event) {
        if (auto sheet = weak.lock()) sheet->onTouch(event);
        return true;
    });

    slide(bottom - engine::PickerWheel::kHeight - button_->height(), 1, {});
}

void PickerSheet::slide(double buttonTop, double overlayAlpha, std::function<void()> done) {
    cancelSlides();
    slides_.fade(overlay_,
                 {.time = kFadeMs, .easing = engine::Easing::OutQuad, .alpha = overlayAlpha});
    slides_.fade(barBacking_,
                 {.time = kSlideMs, .easing = engine::Easing::OutQuad, .y = buttonTop});
    slides_.fade(button_, {.time = kSlideMs, .easing = engine::Easing::OutQuad, .y = buttonTop});
    slides_.fade(wheel_, {.time = kSlideMs,
                          .easing = engine::Easing::OutQuad,
                          .y = buttonTop + button_->height(),
                          .onComplete = std::move(done)});
}

void PickerSheet::onTouch(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began:
            press_.press(event);
            break;
        case engine::TouchPhase::Moved:
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (press_.release(event)) close();
            break;
    }
}

void PickerSheet::close() {
    if (closing_) return;
    closing_ = true;
    // From here on every touch reaches the sheet itself, which only closes it again.
    button_->setTouchEnabled(false);
    wheel_->setTouchEnabled(false);
    std::weak_ptr<PickerSheet> weak = std::static_pointer_cast<PickerSheet>(shared_from_this());
    slide(area_.bottom(), 0, [weak] {
        if (auto sheet = weak.lock()) sheet->removeSelf();
    });
}

void PickerSheet::choose() {
    if (closing_) return;
    const auto chosen = wheel_->selection();
    close();
    if (onChoose_) onChoose_(chosen);
}

void PickerSheet::cancelSlides() {
    slides_.CancelTransitions();
}

}  // namespace zv::screens
