#pragma once

#include <memory>

#include "engine/group.h"
#include "engine/touch.h"
#include "kit/scroll/kinetic_scroller.h"

namespace zv::engine {
class Engine;
}

namespace zv::kit {

struct ScrollViewOptions {
    // The view's y at rest at its upper end, and the lower margin of its band.
    double top = 0;
    double bottom = 0;
};

// A group whose content a finger drags vertically as one block, with a rubber band beyond the
// ends, momentum after a fling and a fading scroll bar. Callers insert content like into any group.
// Each view keeps all its state in itself, so several can be live at once.
class ScrollView : public engine::Group {
  public:
    static std::shared_ptr<ScrollView> make(engine::Engine& engine, ScrollViewOptions options = {});

    void addScrollBar(engine::Color color = ScrollBar::kDefaultColor);
    // Places the bar for the view's current y.
    void moveScrollBar();
    // Stops the view's per-frame jobs; the view and its content stay, and can be dragged again.
    void cleanUp();

    double top() const { return top_; }
    double bottom() const { return bottom_; }
    // The view holds the touch's focus; a drag is in progress exactly while it does.
    bool isFocus() const;
    bool dragging() const { return isFocus(); }
    const ScrollBar* scrollBar() const { return scroller_->bar(); }
    const KineticScroller& scroller() const { return *scroller_; }
    // The content shows, and takes touches, only inside the view's band.
    std::optional<engine::Bounds> clip() const override { return scroller_->visibleBand(); }

  private:
    ScrollView(engine::Engine& engine, ScrollViewOptions options);
    bool touched(const engine::TouchEvent& event);
    void startDrag(const engine::TouchEvent& event);
    void endDrag(const engine::TouchEvent& event);
    ScrollBand band() const;

    engine::Engine& engine_;
    double top_ = 0, bottom_ = 0;
    std::shared_ptr<KineticScroller> scroller_;
};

}  // namespace zv::kit
