#include "screens/details/row_view.h"

#include <functional>

#include "kit/scroll/scroll_stack.h"
#include "screens/details/detail_elements.h"

namespace zv::screens {

namespace {

bool holds(const shell::Record& record, const RowSpec& row) {
    for (const auto& condition : row.shownWhen) {
        const auto text = textAt(record, condition.path);
        if (!text) return false;
        if (condition.equals && *text != *condition.equals) return false;
    }
    return true;
}

std::string textOf(const shell::Record& record, const RowSpec& row) {
    std::string text = row.label;
    for (std::size_t i = 0; i < row.parts.size(); ++i) {
        if (i > 0) text += row.joiner;
        text += row.parts[i].label;
        text += textAt(record, row.parts[i].path).value_or("");
    }
    return text;
}

// Calls `shown` with the record (or list item) and the text of every row that shows, in order.
void eachShownRow(const shell::Record& record, const RowTable& rows,
                  const std::function<void(const RowSpec&, const std::string&)>& shown) {
    for (const auto& row : rows) {
        if (row.each.empty()) {
            if (holds(record, row)) shown(row, textOf(record, row));
            continue;
        }
        for (const auto& item : listAt(record, row.each)) {
            if (holds(item, row)) shown(row, textOf(item, row));
        }
    }
}

}  // namespace

RowSpec labelled(std::string label, ElementPath path, double gap) {
    return {.label = std::move(label),
            .parts = {{.path = path}},
            .gap = gap,
            .shownWhen = {{.path = std::move(path)}}};
}

RowSpec heading(std::string text) {
    return {.element = RowElement::Title, .label = std::move(text), .size = 13, .above = 15};
}

RowSpec titleLine(std::vector<ElementPath> paths, std::string_view joiner, double size,
                  double gap) {
    RowSpec row{.element = RowElement::Title, .joiner = joiner, .size = size, .gap = gap};
    for (auto& path : paths) {
        row.parts.push_back({.path = path});
        row.shownWhen.push_back({.path = std::move(path)});
    }
    return row;
}

std::vector<std::string> rowTexts(const shell::Record& record, const RowTable& rows) {
    std::vector<std::string> texts;
    eachShownRow(record, rows,
                 [&](const RowSpec&, const std::string& text) { texts.push_back(text); });
    return texts;
}

std::shared_ptr<kit::ScrollView> makeRowView(const shell::AppState& state,
                                             const shell::Record& record, const RowTable& rows,
                                             RowViewBounds bounds) {
    kit::ScrollStack stack(state.engine, {.top = bounds.top, .bottom = bounds.bottom});
    eachShownRow(record, rows, [&](const RowSpec& row, const std::string& text) {
        auto element =
            row.element == RowElement::Title
                ? CreateDetailTitleElement(state, {.titleText = text, .titleSize = row.size})
                : CreateDetailDataElement(state, {.detailText = text, .detailSize = row.size});
        stack.add(std::move(element), state.visibleScreen().left(), row.gap, row.above);
    });
    return stack.finish({});
}

}  // namespace zv::screens
