#include "screens/listings/filter_selector.h"

namespace zv::screens {

namespace {
const engine::Color kGrey{76, 76, 76, 255};
constexpr double kLabelSize = 14;
}  // namespace

std::shared_ptr<FilterSelector> FilterSelector::make(engine::Engine& engine,
                                                     const std::string& label,
                                                     kit::ButtonHandler open) {
    auto row = std::make_shared<FilterSelector>(Token{});
    row->buttonList =
        kit::newButton(engine, {.defaultImage = "assets/elements/dropDown/listMenu_1.png",
                                .over = "assets/elements/dropDown/listMenu_1.png",
                                .text = label,
                                .size = kLabelSize,
                                .emboss = true,
                                .onRelease = open,
                                .moveButton = true});
    row->buttonText =
        kit::newButton(engine, {.defaultImage = "assets/elements/dropDown/listMenu_2.png",
                                .over = "assets/elements/dropDown/listMenu_2.png",
                                .text = std::string(kUnchosen),
                                .size = kLabelSize,
                                .textColor = kGrey,
                                .onRelease = std::move(open),
                                .moveButton = true});
    row->buttonText->index = 1;
    // Side by side, the pair centred on the row's position.
    const double wl = row->buttonList->width();
    const double wt = row->buttonText->width();
    const double left = -(wl + wt) / 2;
    row->buttonList->setPosition(left + wl / 2, 0);
    row->buttonText->setPosition(left + wl + wt / 2, 0);
    row->insert(row->buttonList);
    row->insert(row->buttonText);
    return row;
}

void FilterSelector::choose(const std::string& shown, int row) {
    buttonText->setText(shown);
    buttonText->index = row;
}

}  // namespace zv::screens
