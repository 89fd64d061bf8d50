/*
 * Both builders pass through one helper, which fixes the font and line spacing and repairs the
 * text, so they differ only in the options they read and in how the width is chosen.
 */
#include "screens/details/detail_elements.h"

#include "kit/ui/paragraph_elements.h"
#include "screens/details/fix_special_character.h"

namespace zv::screens {

namespace {

constexpr const char* kFont = "ebrima";
constexpr double kLineSpace = 1;
constexpr double kSideMargin = 30;

// The text is repaired before the paragraph is made, so lines are laid out from the corrected
// letters.
std::shared_ptr<engine::Group> element(const shell::AppState& state, const std::string& text,
                                       double size, engine::TextAlign align, double width) {
    return kit::paragraphElement(
        state.engine, FixSpecialCharacter(text),
        {.width = width, .font = kFont, .size = size, .lineSpace = kLineSpace, .align = align});
}

}  // namespace

std::shared_ptr<engine::Group> CreateDetailTitleElement(const shell::AppState& state,
                                                        const kit::TitleElementOptions& options) {
    // A width given in the options wins; otherwise a visible width of 320, say, leaves 290 for the
    // text.
    return element(state, options.titleText, options.titleSize, options.titleAlign,
                   options.paragraphWidth.value_or(state.visibleScreen().width() - kSideMargin));
}

std::shared_ptr<engine::Group> CreateDetailDataElement(const shell::AppState& state,
                                                       const kit::DetailElementOptions& options) {
    return element(state, options.detailText, options.detailSize, options.detailAlign,
                   state.visibleScreen().width() - kSideMargin);
}

}  // namespace zv::screens
