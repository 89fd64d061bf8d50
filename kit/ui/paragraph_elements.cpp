/*
 * Turns a text and a style into a black paragraph inside a group of its own. The title and detail
 * makers only choose width, font, size and line space, then hand over to paragraphElement, which
 * makes the paragraph, aligns it and wraps it in the group. The group is returned without a
 * position, and the x chosen inside it counts on the group standing at the visible screen's left
 * edge.
 */
#include "kit/ui/paragraph_elements.h"

#include "engine/font_engine.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

namespace {
constexpr double kSideMargin = 30;
constexpr double kTop = 10;
constexpr double kLeftInset = 20;

// A paragraph across the visible screen, but for its side margins.
double fullWidth(engine::Engine& engine) {
    // Both side margins together: a screen 320 wide gives 290.
    return VisibleScreen::of(engine.platform().metrics()).width() - kSideMargin;
}
}  // namespace

std::shared_ptr<engine::Group> paragraphElement(engine::Engine& engine, const std::string& text,
                                                const engine::ParagraphStyle& style) {
    const auto metrics = engine.platform().metrics();
    auto paragraph = engine::Paragraph::make(text, style);
    paragraph->setTextColor({0, 0, 0, 255});
    paragraph->setReferencePoint(engine::ReferencePoint::TopLeft);
    // The caller puts the group at the visible screen's left edge, so the paragraph is placed
    // from there: adding the screen's origin again would push it off a screen wider than 2:3.
    const auto screen = VisibleScreen::of(metrics).seenFromLeftEdge();
    // Right is the starting case, kept by any alignment that neither line below matches. With a
    // screen 320 wide and a paragraph 290 wide, x is 30 here, 20 for Left and 15 for Center (160 -
    // 145).
    double x = screen.right() - paragraph->width();
    if (style.align == engine::TextAlign::Left) x = screen.left() + kLeftInset;
    if (style.align == engine::TextAlign::Center) x = screen.centredLeft(paragraph->width());
    paragraph->setPosition(x, kTop);
    auto group = engine::Group::make();
    group->insert(paragraph);
    return group;
}

std::shared_ptr<engine::Group> CreateTitleElement(engine::Engine& engine,
                                                  const TitleElementOptions& options) {
    // A given width is used as it stands, with no margin taken off.
    const double width = options.paragraphWidth.value_or(fullWidth(engine));
    return paragraphElement(engine, options.titleText,
                            {.width = width,
                             .font = engine::kSystemFontBold,
                             .size = options.titleSize,
                             .lineSpace = 0,
                             .align = options.titleAlign});
}

std::shared_ptr<engine::Group> CreateDetailElement(engine::Engine& engine,
                                                   const DetailElementOptions& options) {
    return paragraphElement(engine, options.detailText,
                            {.width = fullWidth(engine),
                             .font = engine::kSystemFont,
                             .size = options.detailSize,
                             .lineSpace = 2,
                             .align = options.detailAlign});
}

}  // namespace zv::kit
