/*
 * Connects a group's touches to a kinetic scroller and its bar. A touch takes the focus and
 * presses the scroller, moves are passed on as drags, and the end of the touch releases the
 * scroller and gives the focus up. The limits are worked out afresh from the screen and the
 * content whenever the band is asked for.
 */
#include "kit/scroll/scroll_view.h"

#include "engine/engine.h"

namespace zv::kit {

ScrollView::ScrollView(engine::Engine& engine, ScrollViewOptions options)
    : engine_(engine), top_(options.top), bottom_(options.bottom) {}

std::shared_ptr<ScrollView> ScrollView::make(engine::Engine& engine, ScrollViewOptions options) {
    auto view = std::shared_ptr<ScrollView>(new ScrollView(engine, options));
    // The view owns the scroller and the listener, so their callbacks hold it weakly; a strong
    // pointer in either would form a cycle and the view would never be freed.
    std::weak_ptr<ScrollView> weak = view;
    view->scroller_ = KineticScroller::make(engine, {.target = view, .band = [weak] {
                                                         auto v = weak.lock();
                                                         return v ? v->band() : ScrollBand{};
                                                     }});
    view->setY(view->top_);
    view->setTouchListener([weak](const engine::TouchEvent& event) {
        auto v = weak.lock();
        return v ? v->touched(event) : false;
    });
    return view;
}

// Nothing is cached, so content inserted later or a changed screen shows in the next band. An
// existing bar keeps the height it was made with.
ScrollBand ScrollView::band() const {
    const auto m = engine_.platform().metrics();
    return {top_, bottom_, m.screenHeight(), m.screenY, height()};
}

bool ScrollView::isFocus() const {
    return engine_.touches().focus().get() == this;
}

bool ScrollView::touched(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began:
            startDrag(event);
            break;
        case engine::TouchPhase::Moved:
            // A move the view does not hold is a touch handed over by a button inside the view
            // (one that gives up sideways drags): the drag starts here, without a jump.
            if (isFocus()) {
                scroller_->drag(event.point.y);
            } else {
                startDrag(event);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // The end of a touch the view does not hold is ignored, so it cannot set off momentum
            // without a press before it.
            if (isFocus()) endDrag(event);
            break;
    }
    // Nothing beneath the view sees its touches.
    return true;
}

void ScrollView::startDrag(const engine::TouchEvent& event) {
    scroller_->press(event.point.y);
    // shared_from_this needs a shared owner, which make() provides.
    engine_.touches().setFocus(shared_from_this());
}

void ScrollView::endDrag(const engine::TouchEvent& event) {
    scroller_->release(event.time);
    engine_.touches().setFocus(nullptr);
}

void ScrollView::addScrollBar(engine::Color color) {
    // The old bar goes first, even when the content turns out to be empty and no new one is made.
    if (auto old = scroller_->takeBar()) old->remove();
    const ScrollBand b = band();
    const auto h = ScrollBar::heightFor(b);
    if (!h) return;
    // The same mapping as ScrollBar::place, without its end gaps: with top 0, a bar of 240,
    // content of 1200 and y = -300, the centre is 120 + 300 * 0.2 = 180.
    const double center = top_ + *h / 2 - y() * (*h / b.height);
    auto bar = std::make_unique<ScrollBar>(
        engine_, b, ScrollBar::leftEdge(engine_.platform().metrics()), center, color);
    // The bar starts opaque and fades at once, so it shows only briefly until something fades it
    // in again.
    bar->fadeOut();
    scroller_->setBar(std::move(bar));
}

void ScrollView::moveScrollBar() {
    scroller_->placeBar();
}

void ScrollView::cleanUp() {
    scroller_->stopJobs();
}

}  // namespace zv::kit
