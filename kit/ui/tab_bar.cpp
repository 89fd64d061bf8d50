/*
 * Lays out a row of image buttons over the visible width and marks one by laying a further button
 * with swapped images over it. newTabBar constructs the bar and then runs build, which inserts the
 * background, the tabs and, behind them, a touch backing, and last sets the bar's position. Tabs
 * and highlight are tied together by id, which is how selected finds the tab to cover.
 */
#include "kit/ui/tab_bar.h"

#include <cmath>

#include "kit/ui/touch_backing.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

namespace {

const engine::Color kLabelColor{255, 255, 255, 255};

std::string imageFor(const std::vector<std::string>& given, std::size_t i,
                     const std::string& suffix) {
    // An empty name counts as missing, so one tab can fall back to its numbered file while later
    // ones keep theirs. Index 0 with the suffix "_over" gives "tab1_over.png".
    if (i < given.size() && !given[i].empty()) return given[i];
    return "tab" + std::to_string(i + 1) + suffix + ".png";
}

}  // namespace

TabBar::TabBar(Token, engine::Engine& engine, TabBarOptions options)
    : engine_(engine), options_(std::move(options)) {}

std::shared_ptr<TabBar> newTabBar(engine::Engine& engine, TabBarOptions options) {
    auto bar = std::make_shared<TabBar>(TabBar::Token{}, engine, std::move(options));
    // The constructor only stores the engine and options; the bar has no children or position
    // until build has run.
    bar->build();
    return bar;
}

void TabBar::build() {
    const auto screen = VisibleScreen::of(engine_.platform().metrics());
    // The tabs are laid out from the bar's origin, which goes to the screen's left edge.
    const auto frame = screen.seenFromLeftEdge();
    if (!options_.background.empty()) {
        background_ = engine::Image::make(options_.background);
        background_->setReferencePoint(engine::ReferencePoint::TopLeft);
        background_->setPosition(0, 0);
        insert(background_);
    }
    const auto count = static_cast<double>(options_.tabs.size());
    for (std::size_t k = 0; k < options_.tabs.size(); ++k) {
        auto tab = newButton(engine_, {.defaultImage = imageFor(options_.defaultImages, k, ""),
                                       .over = imageFor(options_.overImages, k, "_over"),
                                       .text = options_.tabs[k],
                                       .size = options_.size,
                                       .font = options_.font,
                                       .textColor = kLabelColor,
                                       .offset = options_.offset,
                                       .onRelease = options_.onRelease});
        insert(tab);
        const double i = static_cast<double>(k + 1);
        const double w = tab->width();
        // There is one more gap than there are tabs, so both ends get one too. Four tabs of 60 on
        // a width of 320 leave (320 - 240) / 5 = 16. The sum takes this tab's width for all of
        // them, so the row is even only with equally wide tabs.
        const double gap = (frame.width() - count * w) / (count + 1);
        const double y = background_ ? std::floor(background_->height() - tab->height() / 2)
                                     : std::floor(tab->height() / 2);
        // The sum is the middle of the tab's slot: in that example the second tab gets 60 + 32 +
        // 30 = 122.
        tab->setPosition(std::floor(frame.left() + w * (i - 1) + gap * i + w / 2), y);
        tab->id = static_cast<int>(i);
        tabs_.push_back(std::move(tab));
    }
    // The bar takes every touch across the visible width, the gaps beside its tabs included.
    const engine::Bounds box = localBounds();
    if (!box.empty()) {
        // Index 0 puts the backing behind everything inserted so far. Its height comes from the
        // box measured before it went in.
        insert(0, touchBacking(frame, box.yMin, box.height()));
    }
    // Placed from the screen's left edge, so the tabs span the visible width on wide screens, and
    // on the screen's bottom edge until its caller moves it under its navigation bar.
    setPosition(screen.left(), std::floor(screen.bottom() - height()));
}

void TabBar::selected(const ImageButton& tab) {
    std::shared_ptr<ImageButton> marked;
    for (const auto& t : tabs_) {
        if (t->id == tab.id) marked = t;
    }
    // An id that no tab has leaves the present highlight in place.
    if (!marked) return;
    if (highlight_) highlight_->removeSelf();
    const auto& o = marked->options();
    // The images trade places: the marked tab rests on its pressed image and shows its rest image
    // while pressed.
    highlight_ = newButton(engine_, {.defaultImage = o.over,
                                     .over = o.defaultImage,
                                     .text = marked->label(),
                                     .size = options_.size,
                                     .font = options_.font,
                                     .textColor = kLabelColor,
                                     .offset = options_.offset,
                                     .onRelease = options_.onRelease});
    highlight_->id = marked->id;
    insert(highlight_);
    highlight_->setPosition(marked->x(), marked->y());
}

}  // namespace zv::kit
