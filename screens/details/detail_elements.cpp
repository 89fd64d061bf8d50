#include "screens/details/detail_elements.h"

#include "screens/details/fix_special_character.h"

namespace zv::screens {

namespace {

constexpr const char* kFont = "ebrima";
constexpr double kLineSpace = 1;
constexpr double kSideMargin = 30;
constexpr double kTop = 10;
constexpr double kLeftInset = 20;

std::shared_ptr<engine::Group> element(const shell::AppState& state, const std::string& text,
                                       double size, engine::TextAlign align, double width) {
    auto paragraph = engine::Paragraph::make(
        FixSpecialCharacter(text),
        {.width = width, .font = kFont, .size = size, .lineSpace = kLineSpace, .align = align});
    paragraph->setTextColor({0, 0, 0, 255});
    paragraph->setReferencePoint(engine::ReferencePoint::TopLeft);
    double x = state.screenWidth - paragraph->width();
    if (align == engine::TextAlign::Left) x = state.screenX + kLeftInset;
    if (align == engine::TextAlign::Center) x = state.screenWidth / 2 - paragraph->width() / 2;
    paragraph->setPosition(x, kTop);
    auto group = engine::Group::make();
    group->insert(std::move(paragraph));
    return group;
}

}  // namespace

std::shared_ptr<engine::Group> CreateDetailTitleElement(const shell::AppState& state,
                                                        const DetailTitleOptions& options) {
    return element(state, options.titleText, options.titleSize, options.titleAlign,
                   options.paragraphWidth.value_or(state.screenWidth - kSideMargin));
}

std::shared_ptr<engine::Group> CreateDetailDataElement(const shell::AppState& state,
                                                       const DetailDataOptions& options) {
    return element(state, options.detailText, options.detailSize, options.detailAlign,
                   state.screenWidth - kSideMargin);
}

}  // namespace zv::screens
