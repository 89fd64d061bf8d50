/*
 * Builds rows page by page, turns touches on them into scrolling, highlights and taps, and adds a
 * page when the scroller reports the end of a lower glide. A touch enters at rowTouched; press_
 * tells whether it still belongs to the press under way, and scroller_ does the moving. addRow
 * advances nextRowY_, extent_ and rows_ together, and band() reads the extent, so the scroll range
 * follows the rows built so far, not the number of records.
 */
#include "kit/scroll/row_list.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/shapes.h"
#include "kit/ui/visible_screen.h"

namespace zv::kit {

namespace {
constexpr const char* kAndroid = "Android";

// "a/row.png" -> "a/row_first.png"; empty when the path is no PNG.
std::string variant(const std::string& path, const std::string& suffix) {
    constexpr std::string_view png = ".png";
    // The length is tested first because the subtraction is unsigned: for "row" 3 - 4 would wrap
    // to a huge position and compare would throw.
    if (path.size() < png.size() || path.compare(path.size() - png.size(), png.size(), png) != 0) {
        return {};
    }
    return path.substr(0, path.size() - png.size()) + suffix + ".png";
}
}  // namespace

RowList::RowList(engine::Engine& engine, Source source, Layout layout)
    : engine_(engine),
      source_(std::move(source)),
      layout_(std::move(layout)),
      top_(layout_.top),
      bottom_(layout_.bottom),
      press_(engine.touches()) {}

RowList::~RowList() {
    // The scroller removes its own jobs, but this frame listener was registered by the list
    // itself.
    stopHighlight();
}

std::shared_ptr<RowList> RowList::build(engine::Engine& engine, Source source, Layout layout) {
    auto list = std::shared_ptr<RowList>(new RowList(engine, std::move(source), std::move(layout)));
    std::weak_ptr<RowList> weak = list;
    // The list owns the scroller, so the scroller's callbacks hold the list weakly; a strong
    // pointer would form a cycle and neither would be freed. clip() dereferences scroller_, so it
    // is set before rows are added.
    list->scroller_ = KineticScroller::make(engine, {.target = list,
                                                     .band =
                                                         [weak] {
                                                             auto l = weak.lock();
                                                             return l ? l->band() : ScrollBand{};
                                                         },
                                                     .onLowerGlideEnd =
                                                         [weak] {
                                                             if (auto l = weak.lock())
                                                                 l->showHideItems();
                                                         }});

    // With maxItems 3 and 10 records, rows 1 to 3 are built here, and later pages bring 4 to 8 and
    // then 9 to 10.
    const std::size_t count = std::min(list->layout_.maxItems, list->source_.count);
    auto page = list->newPage();
    for (std::size_t id = 1; id <= count; ++id) list->addRow(id, true, *page);
    if (list->layout_.backgroundColor) {
        // The backing takes its height from the rows' extent, so it can only be made after them.
        const auto m = engine.platform().metrics();
        auto backing = spanningRectangle(VisibleScreen::of(m).seenFromLeftEdge(), 0,
                                         list->extent_.height(), *list->layout_.backgroundColor);
        list->insert(0, backing);
        list->extent_.add(backing->boundsInParent());
        list->backing_ = std::move(backing);
    }
    list->setY(list->top_);
    return list;
}

ScrollBand RowList::band() const {
    const auto m = engine_.platform().metrics();
    return {top_, bottom_, m.screenHeight(), m.screenY, contentHeight()};
}

std::string RowList::backgroundFor(std::size_t id, bool firstBuild) const {
    const std::string& plain = layout_.defaultImage;
    if (plain.empty() || engine_.platform().platformName() == kAndroid) return plain;
    // The order matters for a list of one record: its row takes the "_first" image if that exists,
    // and otherwise the "_last" one.
    if (firstBuild && id == 1) {
        const std::string first = variant(plain, "_first");
        if (!first.empty() && engine::resources::exists(first)) return first;
    }
    if (id == source_.count) {
        const std::string last = variant(plain, "_last");
        if (!last.empty() && engine::resources::exists(last)) return last;
    }
    return plain;
}

// The rows of one build or one page live in a group of their own at the list's origin, beneath
// the pages before it: a page then shifts a few groups, not every row built so far.
std::shared_ptr<engine::Group> RowList::newPage() {
    auto page = engine::Group::make();
    // Index 0 is the bottom of the stack. A backing keeps that place, and the page goes directly
    // above it.
    insert(backing_ ? 1 : 0, page);
    return page;
}

void RowList::addRow(std::size_t id, bool firstBuild, engine::Group& page) {
    const auto m = engine_.platform().metrics();
    const std::string background = backgroundFor(id, firstBuild);
    auto row = ListItem::make(
        id, m.contentWidth, background.empty() ? nullptr : engine::Image::make(background),
        layout_.overImage.empty() ? nullptr : engine::Image::make(layout_.overImage),
        source_.content ? source_.content(id) : nullptr);
    // A row keeps the design's width: from the list at the visible screen's left edge it starts
    // that far in again, so that it is centred on the visible screen with its content inside it.
    row->setPosition(VisibleScreen::of(m).seenFromLeftEdge().centredLeft(m.contentWidth),
                     nextRowY_);
    // The list owns its rows, so a row's listener must not own the list in return.
    row->setTouchListener([weak = weak_from_this()](const engine::TouchEvent& event) {
        auto list = std::static_pointer_cast<RowList>(weak.lock());
        if (!list) return false;
        return list->rowTouched(std::static_pointer_cast<ListItem>(event.target), event);
    });
    // Each new row goes beneath the rows above it, and above the backing.
    page.insert(0, row);
    // The next row starts where this one's measured height ends: rows 50 high start at 0, 50 and
    // 100.
    nextRowY_ = row->y() + row->height();
    extent_.add(row->boundsInParent());
    rows_.push_back(std::move(row));
}

bool RowList::rowTouched(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began:
            return rowPressed(row, event);
        case engine::TouchPhase::Moved:
            // A move that no longer belongs to the press is consumed without scrolling.
            if (!holdsPress(event)) return true;
            stopHighlight();
            row->setHighlighted(false);
            scroller_->drag(event.point.y);
            return true;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // The lift of a row that does not hold the press must not release the scroller, which
            // may be following another row's touch.
            if (press_.object() != row) return true;
            return rowLifted(row, event);
    }
    return true;
}

bool RowList::rowPressed(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event) {
    // A press whose touch never came back to its row ends here, without a tap.
    if (auto earlier = std::static_pointer_cast<ListItem>(press_.object())) letGo(*earlier);
    press_.press(event);
    scroller_->press(event.point.y);
    if (row->overImage()) startHighlight(row, event.time);
    if (source_.onPress) return source_.onPress(event, row->id());
    return true;
}

bool RowList::holdsPress(const engine::TouchEvent& event) {
    // The row is taken before press_.holds is asked, so it is still at hand if that call drops the
    // press.
    auto row = std::static_pointer_cast<ListItem>(press_.object());
    if (press_.holds(event)) return true;
    if (row) {
        // A dropped press ends like a lift: the tracker stops and momentum takes over, so a list
        // pulled past an end is not left to the tracker.
        scroller_->release(event.time);
        letGo(*row);
    }
    return false;
}

bool RowList::rowLifted(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event) {
    scroller_->release(event.time);
    // The travel is judged before press_.release ends the press.
    const bool shortTravel = press_.withinTap(event);
    // Only a release of this row's own touch on the row taps it: a cancel (an alert taking the
    // window, a scene effect) never does.
    const bool tap = press_.release(event) && shortTravel;
    bool handled = true;
    if (tap) {
        // This follows the scroller's release, so a tap clears the speed that release left. The
        // momentum listener itself stays registered.
        scroller_->dropSpeed();
        if (source_.onRelease) handled = source_.onRelease(event, row->id());
    }
    // The handler may have emptied the list; the pointers held by the touch listener keep the row
    // and the list alive up to here.
    letGo(*row);
    return handled;
}

void RowList::letGo(ListItem& row) {
    row.setHighlighted(false);
    stopHighlight();
}

void RowList::startHighlight(const std::shared_ptr<ListItem>& row, double pressTime) {
    stopHighlight();
    // A frame listener serves as the timer. For a press at 1000, frames at 1090 and 1100 still
    // wait and one at 1116 highlights the row, after which the listener removes itself. It also
    // goes, without highlighting, once the row is gone.
    highlight_ = engine_.frames().add(
        [weak = weak_from_this(), weakRow = std::weak_ptr<ListItem>(row), pressTime](double time) {
            auto list = std::static_pointer_cast<RowList>(weak.lock());
            if (!list) return;
            auto row = weakRow.lock();
            if (row && time - pressTime <= kHighlightDelayMs) return;
            if (row) row->setHighlighted(true);
            list->stopHighlight();
        });
}

void RowList::stopHighlight() {
    if (highlight_) engine_.frames().remove(*highlight_);
    highlight_.reset();
}

void RowList::showHideItems() {
    if (cleanedUp_ || isRemoved()) return;
    const std::size_t built = rows_.size();
    const std::size_t total = source_.count;
    if (built >= total) return;
    // The list glides up by exactly the height of the new rows: if nextRowY_ grows from 150 to
    // 400, a list at y -60 glides to -310.
    const double before = nextRowY_;
    const std::size_t last = std::min(built + kPageRows, total);
    auto page = newPage();
    for (std::size_t id = built + 1; id <= last; ++id) addRow(id, false, *page);
    scrollTo(y() - (nextRowY_ - before), kPageGlideMs);
}

void RowList::scrollTo(double y, double ms) {
    // This is the y last asked for, not the current one; drags and momentum do not update it.
    yVal_ = y;
    scroller_->glideTo(y, ms);
}

void RowList::addScrollBar(engine::Color color) {
    // Removing the old bar stores its centre in barMemory, so the replacement created below
    // appears in the same place.
    removeScrollBar(KeepBar::No);
    const ScrollBand b = band();
    const auto h = ScrollBar::heightFor(b);
    if (!h) return;
    auto& remembered = layout_.barMemory->centerY;
    const double center = remembered.value_or(top_ + ScrollBar::kEndGap + *h / 2);
    // A remembered centre is used once. The memory is app-wide by default, so it may come from
    // another list's bar.
    remembered.reset();
    const double left = ScrollBar::leftEdge(engine_.platform().metrics());
    auto bar = std::make_unique<ScrollBar>(engine_, b, left, center, color);
    // The bar starts out fading; the next press fades it in again.
    bar->fadeOut();
    scroller_->setBar(std::move(bar));
}

void RowList::removeScrollBar(KeepBar keep) {
    auto bar = scroller_->takeBar();
    if (!bar) return;
    layout_.barMemory->centerY = bar->centerY();
    // A kept bar fades out and leaves the stage at the end of its fade.
    if (keep == KeepBar::Yes) {
        bar->fadeOut();
    } else {
        bar->remove();
    }
}

void RowList::cleanUp(KeepBar keep) {
    // With the press forgotten, later moves of a finger still down find no row to let go and
    // cannot restart the momentum.
    press_.reset();
    stopHighlight();
    scroller_->stopJobs();
    // stopJobs does not end a glide, and a glide's end action could otherwise ask for a new page.
    scroller_->cancelGlide();
    removeAll();
    rows_.clear();
    backing_.reset();
    extent_ = {};
    nextRowY_ = 0;
    removeScrollBar(keep);
    // source_.count is unchanged while rows_ is now empty, so without this flag showHideItems
    // would start building again from row 1.
    cleanedUp_ = true;
}

}  // namespace zv::kit
