/*
 * Makes one or two black text lines and inserts them into a row, the title first, because a
 * subtitle without a y of its own is placed by the title's finished bounds.
 */
#include "kit/ui/row_lines.h"

#include <string>

#include "engine/text.h"
#include "kit/text/cut_string.h"

namespace zv::kit {

namespace {

std::shared_ptr<engine::Text> makeLine(const RowLine& line, double left, double y) {
    // A cut that yields no value shows as an empty line, not as the uncut text.
    std::string text = line.bytes
                           ? CutString(line.text, *line.bytes, TextVariant::Screens).value_or("")
                           : std::string(line.text);
    auto shown = engine::Text::make(std::move(text), kRowFont, line.size);
    shown->setTextColor({0, 0, 0, 255});
    shown->setReferencePoint(line.anchor);
    shown->setPosition(left, y);
    return shown;
}

}  // namespace

void addRowLines(engine::Group& row, const RowLines& lines) {
    auto title = makeLine(lines.title, lines.left, lines.title.y.value_or(0));
    row.insert(title);
    if (!lines.subtitle) return;
    const double y = lines.subtitle->y.value_or(title->boundsInParent().yMax);
    row.insert(makeLine(*lines.subtitle, lines.left, y));
}

}  // namespace zv::kit
