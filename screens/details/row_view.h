#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/scroll/scroll_view.h"
#include "screens/details/record_reading.h"
#include "shell/state/app_state.h"

namespace zv::screens {

// Which text element a row is made of.
enum class RowElement { Title, Data };

// A value of a row: its own label, then the text of an element (empty text when absent).
struct RowPart {
    std::string label;
    ElementPath path;
};

// A condition of a row: the element is present and, when `equals` is given, is that text.
struct RowCondition {
    ElementPath path;
    std::optional<std::string_view> equals;
};

// One row of a detail view: its text is the label, then the parts joined by the joiner. It shows
// only when every condition holds (always when there is none). With `each`, it is one row per
// item of that list, its parts and conditions read in the item.
struct RowSpec {
    RowElement element = RowElement::Data;
    std::string label;
    std::vector<RowPart> parts;
    std::string_view joiner;
    double size = 12;
    double gap = 5;    // below the row
    double above = 0;  // above the row: a section heading stands 15 below the row before it
    std::vector<RowCondition> shownWhen;
    ElementPath each;
};
using RowTable = std::vector<RowSpec>;

// The common shapes of rows.
// "<label><value>" in a data row of size 12, shown when the element is present.
RowSpec labelled(std::string label, ElementPath path, double gap = 5);
// A section heading: a title of size 13, 15 below the row before it, always shown.
RowSpec heading(std::string text);
// The parts joined into a title row, shown when every part's element is present.
RowSpec titleLine(std::vector<ElementPath> paths, std::string_view joiner, double size, double gap);

// The texts of the rows the record shows, in order.
std::vector<std::string> rowTexts(const shell::Record& record, const RowTable& rows);

struct RowViewBounds {
    double top = 0;     // the bottom edge of the bar above the view
    double bottom = 0;  // the margin kept free below it
};

// A vertical scroll view of the rows the record shows, stacked from y 0 by each row's height
// and gap, over a white backing as tall as the rows, with the default scroll bar.
std::shared_ptr<kit::ScrollView> makeRowView(const shell::AppState& state,
                                             const shell::Record& record, const RowTable& rows,
                                             RowViewBounds bounds);

}  // namespace zv::screens
