#include "kit/scroll/scroll_stack.h"

#include <utility>

#include "engine/shapes.h"

namespace zv::kit {

ScrollStack::ScrollStack(engine::Engine& engine, ScrollViewOptions band, double firstY)
    : view_(ScrollView::make(engine, band)), y_(firstY) {}

void ScrollStack::add(std::shared_ptr<engine::DisplayObject> item, double x, double gap,
                      double above) {
    item->setPosition(x, y_ + above);
    y_ += above + item->height() + gap;
    view_->insert(std::move(item));
}

std::shared_ptr<ScrollView> ScrollStack::finish(const StackBacking& backing) {
    double measured = 0;
    if (view_->numChildren() > 0) {
        const auto content = view_->localBounds();
        measured = backing.height == StackBacking::Height::ToContentBottom ? content.yMax
                                                                           : content.height();
    }
    auto rectangle =
        engine::Rectangle::make(backing.width, measured + backing.extra, {255, 255, 255, 255});
    rectangle->setReferencePoint(engine::ReferencePoint::TopLeft);
    rectangle->setPosition(backing.x, backing.top);
    view_->insert(0, std::move(rectangle));
    view_->addScrollBar();
    return view_;
}

}  // namespace zv::kit
