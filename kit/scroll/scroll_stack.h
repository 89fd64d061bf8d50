#pragma once

#include <memory>

#include "kit/scroll/scroll_view.h"

namespace zv::kit {

// The white rectangle behind a stack's items, across the visible screen, so that a touch between
// two items still reaches the view.
struct StackBacking {
    // What its height measures: the content from the view's top (y = 0) down to its lower edge,
    // or the content's own height, from its upper edge.
    enum class Height { ToContentBottom, ContentHeight };

    double top = 0;    // its top edge, in the view's frame
    double extra = 0;  // how much taller it is than what it measures
    Height height = Height::ToContentBottom;
};

// Builds a scroll view of items stacked downwards, each below the one before with its gap, on a
// white backing, with the scroll bar: the shape of every page of texts that scrolls.
class ScrollStack {
  public:
    ScrollStack(engine::Engine& engine, ScrollViewOptions band, double firstY = 0);

    // Puts `item` at (x, the stack's y + above), by its reference point, and moves the stack's y
    // to below it, by `gap`.
    void add(std::shared_ptr<engine::DisplayObject> item, double x, double gap, double above = 0);
    // Puts the backing beneath every item and adds the scroll bar; the view is then ready to be
    // inserted. An empty stack gets a backing of no more than `extra`.
    std::shared_ptr<ScrollView> finish(const StackBacking& backing);

  private:
    engine::Engine& engine_;
    std::shared_ptr<ScrollView> view_;
    double y_;
};

}  // namespace zv::kit
