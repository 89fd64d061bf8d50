#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/press_tracker.h"
#include "engine/scope.h"
#include "engine/shapes.h"
#include "engine/tweens.h"
#include "engine/widgets/picker_wheel.h"
#include "kit/ui/image_button.h"
#include "kit/ui/visible_screen.h"

namespace zv::screens {

struct PickerSheetOptions {
    std::vector<std::string> labels;
    int startRow = 1;
    // The visible screen, which the sheet covers.
    kit::VisibleScreen area;
    // Runs once, with the wheel's row, when "Seleccionar" is released; the sheet is closing then.
    std::function<void(const engine::PickerSelection&)> onChoose;
};

// The drop-down's sheet: a dimmed overlay over the whole visible screen, and the "Seleccionar"
// button on a bar that spans the screen, over a picker wheel whose background spans it too, which
// slide up from below the screen as it opens and back down as it closes; it removes itself when
// the closing slides end. The sheet takes every touch that reaches it, whatever the overlay's
// alpha, from the moment it is made until it is gone, so nothing beneath responds while it opens
// or closes; a tap on the overlay closes it without a choice. It must not outlive the engine it
// was made with.
class PickerSheet : public engine::Group {
    struct Token {};

  public:
    static constexpr double kFadeMs = 200;
    static constexpr double kSlideMs = 250;

    PickerSheet(Token, engine::Engine& engine)
        : engine_(engine), press_(engine.touches()), slides_(engine) {}
    // Builds the sheet below the visible screen and starts its opening slides.
    static std::shared_ptr<PickerSheet> make(engine::Engine& engine, PickerSheetOptions options);

    // Starts the closing slides, after which the sheet removes itself. Idempotent.
    void close();
    bool closing() const { return closing_; }
    // Stops the slides where they stand, without their completions (the screen's clean).
    void cancelSlides();

    const std::shared_ptr<engine::Rectangle>& overlay() const { return overlay_; }
    const std::shared_ptr<kit::ImageButton>& button() const { return button_; }
    const std::shared_ptr<engine::PickerWheel>& wheel() const { return wheel_; }

  private:
    void build(PickerSheetOptions options);
    void onTouch(const engine::TouchEvent& event);
    void choose();
    void slide(double buttonTop, double overlayAlpha, std::function<void()> done);

    engine::Engine& engine_;
    kit::VisibleScreen area_;
    std::function<void(const engine::PickerSelection&)> onChoose_;
    std::shared_ptr<engine::Rectangle> overlay_;
    std::shared_ptr<engine::Image> barBacking_;
    std::shared_ptr<kit::ImageButton> button_;
    std::shared_ptr<engine::PickerWheel> wheel_;
    // A press on the overlay, which closes the sheet when it is released on it.
    engine::PressTracker press_;
    // The slides of the current opening or closing; they end with the sheet.
    engine::Scope slides_;
    bool closing_ = false;
};

}  // namespace zv::screens
