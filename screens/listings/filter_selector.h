#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/group.h"
#include "kit/ui/image_button.h"

namespace zv::screens {

// One filter row: the label button and, on its right, the value button that shows the chosen
// value. The value button keeps the row's state: `index`, the chosen row of the options the row
// offers now (1 at start, "Seleccione" or a dependent row's first option), and for a dependent
// row `superIndex`, the parent's row that its options and `index` belong to (0 while unset).
// A release on either button runs the row's open action.
class FilterSelector : public engine::Group {
    struct Token {};

  public:
    static constexpr const char* kUnchosen = "Seleccione";

    FilterSelector(Token) {}
    static std::shared_ptr<FilterSelector> make(engine::Engine& engine, const std::string& label,
                                                kit::ButtonHandler open);

    kit::ImageButton& value() { return *buttonText; }
    int index() const { return buttonText->index; }
    // Shows a value and keeps the row it stands for.
    void choose(const std::string& shown, int row);

    std::shared_ptr<kit::ImageButton> buttonList;
    std::shared_ptr<kit::ImageButton> buttonText;
};

}  // namespace zv::screens
