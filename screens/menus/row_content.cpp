#include "screens/menus/row_content.h"

#include <string>

#include "engine/text.h"
#include "kit/text/cut_string.h"

namespace zv::screens {

namespace {
constexpr const char* kRowFont = "MyriadPro-Regular";
constexpr double kTitleSize = 20;
constexpr int kTitleBytes = 28;
constexpr int kSubtitleBytes = 35;

std::shared_ptr<engine::Text> rowText(std::string_view text, int bytes, double size) {
    auto line = engine::Text::make(
        kit::CutString(text, bytes, kit::TextVariant::Screens).value_or(std::string()), kRowFont,
        size);
    line->setTextColor({0, 0, 0, 255});
    return line;
}
}  // namespace

void addRowTexts(engine::Group& row, const RowTexts& texts) {
    auto title = rowText(texts.title, kTitleBytes, kTitleSize);
    title->setReferencePoint(engine::ReferencePoint::CenterLeft);
    title->setPosition(texts.left, texts.titleMiddle);
    row.insert(title);
    auto subtitle = rowText(texts.subtitle, kSubtitleBytes, texts.subtitleSize);
    subtitle->setReferencePoint(engine::ReferencePoint::TopLeft);
    subtitle->setPosition(texts.left, title->boundsInParent().yMax);
    row.insert(subtitle);
}

}  // namespace zv::screens
