#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/group.h"
#include "kit/scroll/row_list.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// A row of the menus' lists: a black title in "MyriadPro-Regular" cut to 28 bytes, its left edge
// at `left` and its middle at `titleMiddle`, and under it a subtitle cut to 35 bytes.
struct RowTexts {
    std::string_view title;
    std::string_view subtitle;
    double left = 0;
    double titleMiddle = 0;
    double subtitleSize = 10;
};

// Adds the two texts to `row`.
void addRowTexts(engine::Group& row, const RowTexts& texts);

// A list of fixed rows on the list-row images, all built at once, from `top` down to the
// registry's bottom bar, at the screen's left edge and with its scroll bar.
template <class Record>
std::shared_ptr<kit::RowList> fixedRowList(
    shell::AppState& state, shell::RegistryTag tag, std::vector<Record> rows, double top,
    std::function<bool(const kit::RowTouch<Record>&)> onRelease,
    std::function<std::shared_ptr<engine::DisplayObject>(const Record&)> content) {
    auto list = kit::RowList::make<Record>(
        state.engine, {.data = std::move(rows),
                       .defaultImage = "assets/elements/list/listItemBg.png",
                       .overImage = "assets/elements/list/listItemBg_over.png",
                       .onRelease = std::move(onRelease),
                       .top = top,
                       .bottom = state.screenY + state.barHeight(shell::registry(tag).bar),
                       .backgroundColor = engine::Color{255, 255, 255, 0},
                       .maxItems = 50,
                       .callback = std::move(content)});
    list->setX(state.visibleScreen().left());
    list->addScrollBar();
    return list;
}

}  // namespace zv::screens
