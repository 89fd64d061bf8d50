/*
 * Lays items out downwards in a scroll view by advancing a running y, then slips a white backing
 * beneath them and adds the bar.
 */
#include "kit/scroll/scroll_stack.h"

#include <utility>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

ScrollStack::ScrollStack(engine::Engine& engine, ScrollViewOptions band, double firstY)
    : engine_(engine), view_(ScrollView::make(engine, band)), y_(firstY) {}

void ScrollStack::add(std::shared_ptr<engine::DisplayObject> item, double x, double gap,
                      double above) {
    item->setPosition(x, y_ + above);
    // From y 10, with above 5, height 20 and gap 8, the item is set at 15 and the next starts from
    // 43.
    y_ += above + item->height() + gap;
    view_->insert(std::move(item));
}

std::shared_ptr<ScrollView> ScrollStack::finish(const StackBacking& backing) {
    // Measured before the backing goes in, which would otherwise count towards its own height.
    double measured = 0;
    if (view_->numChildren() > 0) {
        const auto content = view_->localBounds();
        measured = backing.height == StackBacking::Height::ToContentBottom ? content.yMax
                                                                           : content.height();
    }
    view_->insert(0, spanningRectangle(VisibleScreen::of(engine_.platform().metrics()), backing.top,
                                       measured + backing.extra, {255, 255, 255, 255}));
    // Comes last because the bar is sized from the view's height at this moment, backing included.
    view_->addScrollBar();
    return view_;
}

}  // namespace zv::kit
