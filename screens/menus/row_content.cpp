/*
 * Turns a RowTexts into the title and subtitle lines that kit draws, with the sizes and cuts the
 * menus' lists share.
 */
#include "screens/menus/row_content.h"

#include "kit/ui/row_lines.h"

namespace zv::screens {

namespace {
constexpr double kTitleSize = 20;
constexpr int kTitleBytes = 28;
// Both limits count bytes, not characters. In UTF-8 an accented letter takes two, so "Código: 7"
// has 9 characters but uses 10 bytes.
constexpr int kSubtitleBytes = 35;
}  // namespace

void addRowTexts(engine::Group& row, const RowTexts& texts) {
    kit::addRowLines(
        row, {.left = texts.left,
              .title = {.text = texts.title,
                        .size = kTitleSize,
                        .bytes = kTitleBytes,
                        .anchor = engine::ReferencePoint::CenterLeft,
                        .y = texts.titleMiddle},
              .subtitle = kit::RowLine{
                  .text = texts.subtitle, .size = texts.subtitleSize, .bytes = kSubtitleBytes}});
}

}  // namespace zv::screens
