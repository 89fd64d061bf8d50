#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/font_engine.h"
#include "engine/group.h"
#include "engine/press_tracker.h"
#include "engine/text.h"
#include "engine/touch.h"
#include "kit/scroll/kinetic_scroller.h"
#include "kit/scroll/list_item.h"
#include "kit/scroll/scroll_bar_memory.h"

namespace zv::engine {
class Engine;
}

namespace zv::kit {

// What a row's handler hears: the touch (its target is the row), and the row's record with its
// index in the data, counting from 1.
template <class Record>
struct RowTouch {
    const engine::TouchEvent& event;
    std::size_t id;
    const Record& record;
};

template <class Record>
struct RowListOptions {
    // The records; row i shows record i. The list holds them for as long as it pages.
    std::vector<Record> data;
    // Image paths of a row's background and of its highlighted background; empty for none.
    std::string defaultImage;
    std::string overImage;
    // Called when a touch begins on a row, and on a tap; the answer is the touch's.
    std::function<bool(const RowTouch<Record>&)> onPress;
    std::function<bool(const RowTouch<Record>&)> onRelease;
    // The list's y at rest at its upper end, and the lower margin.
    double top = 20;
    double bottom = 48;
    // A backing rectangle of this colour behind the rows.
    std::optional<engine::Color> backgroundColor;
    // How many rows are built at once (never more than the records).
    std::optional<std::size_t> maxItems;
    // The row's content, in the row's coordinates. Records that are text show it by default.
    std::function<std::shared_ptr<engine::DisplayObject>(const Record&)> callback;
    std::shared_ptr<ScrollBarMemory> barMemory = ScrollBarMemory::appWide();
};

enum class KeepBar { No, Yes };

// A vertical list of rows, one per record, that a finger drags, flings and taps. It builds its
// first rows at once and five more each time it comes to rest at its lower end after being
// pulled or flung past it. Each list keeps its own scrolling state.
class RowList : public engine::Group {
  public:
    static constexpr std::size_t kPageRows = 5;
    static constexpr double kPageGlideMs = 1000;
    // A finger resting on a row this long highlights it.
    static constexpr double kHighlightDelayMs = 100;
    static constexpr double kRowTextSize = 16;
    static constexpr double kRowTextLeft = 20;
    static constexpr double kRowTextY = 24;

    template <class Record>
    static std::shared_ptr<RowList> make(engine::Engine& engine, RowListOptions<Record> options);
    ~RowList() override;

    void addScrollBar(engine::Color color = ScrollBar::kDefaultColor);
    void removeScrollBar(KeepBar keep = KeepBar::No);
    // Glides the list to y in ms milliseconds; the glide has no end action.
    void scrollTo(double y, double ms);
    // Stops everything the list does and empties it.
    void cleanUp(KeepBar keep = KeepBar::No);
    // Pages: builds the next five rows under the last one and glides them into view. A list
    // does this itself when it comes to rest at its lower end after a pull or fling past it.
    void showHideItems();

    double top() const { return top_; }
    double bottom() const { return bottom_; }
    std::size_t rowCount() const { return rows_.size(); }
    std::size_t recordCount() const { return source_.count; }
    const std::shared_ptr<ListItem>& row(std::size_t index) const { return rows_.at(index); }
    const ScrollBar* scrollBar() const { return scroller_->bar(); }
    const KineticScroller& scroller() const { return *scroller_; }
    std::optional<double> yVal() const { return yVal_; }
    // The height of the box around the rows and the backing, kept as rows are added.
    double contentHeight() const { return extent_.height(); }
    // Rows show, and take touches, only inside the list's band.
    std::optional<engine::Bounds> clip() const override { return scroller_->visibleBand(); }

  private:
    // The records seen through their index, so the scrolling code is the same for every kind.
    struct Source {
        std::size_t count = 0;
        std::function<std::shared_ptr<engine::DisplayObject>(std::size_t id)> content;
        std::function<bool(const engine::TouchEvent&, std::size_t id)> onPress;
        std::function<bool(const engine::TouchEvent&, std::size_t id)> onRelease;
    };
    struct Layout {
        std::string defaultImage, overImage;
        double top = 0, bottom = 0;
        std::optional<engine::Color> backgroundColor;
        std::size_t maxItems = 0;
        std::shared_ptr<ScrollBarMemory> barMemory;
    };

    RowList(engine::Engine& engine, Source source, Layout layout);
    static std::shared_ptr<RowList> build(engine::Engine& engine, Source source, Layout layout);
    template <class Record>
    static std::shared_ptr<engine::DisplayObject> textRow(const Record& record);

    std::string backgroundFor(std::size_t id, bool firstBuild) const;
    void addRow(std::size_t id, bool firstBuild, engine::Group& page);
    std::shared_ptr<engine::Group> newPage();
    bool rowTouched(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event);
    bool rowPressed(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event);
    bool rowLifted(const std::shared_ptr<ListItem>& row, const engine::TouchEvent& event);
    // Whether the event belongs to the row's press under way; a press dropped by a hide, a
    // disable or a later touch lets its row go without a tap.
    bool holdsPress(const engine::TouchEvent& event);
    // Ends the look of a row's press, tap or not: the row shows its rest image again.
    void letGo(ListItem& row);
    void startHighlight(const std::shared_ptr<ListItem>& row, double pressTime);
    void stopHighlight();
    ScrollBand band() const;

    engine::Engine& engine_;
    Source source_;
    Layout layout_;
    double top_ = 0, bottom_ = 0;
    std::vector<std::shared_ptr<ListItem>> rows_;
    std::shared_ptr<engine::DisplayObject> backing_;
    double nextRowY_ = 0;
    engine::Bounds extent_;
    std::shared_ptr<KineticScroller> scroller_;
    engine::PressTracker press_;
    std::optional<engine::ListenerId> highlight_;
    std::optional<double> yVal_;
    bool cleanedUp_ = false;
};

template <class Record>
std::shared_ptr<engine::DisplayObject> RowList::textRow(const Record& record) {
    auto text = engine::Text::make(std::string(std::string_view(record)), engine::kSystemFontBold,
                                   kRowTextSize);
    text->setPosition(std::floor(text->width() / 2) + kRowTextLeft, kRowTextY);
    return text;
}

template <class Record>
std::shared_ptr<RowList> RowList::make(engine::Engine& engine, RowListOptions<Record> options) {
    auto data = std::make_shared<const std::vector<Record>>(std::move(options.data));
    auto callback = std::move(options.callback);
    if (!callback) {
        if constexpr (std::is_convertible_v<const Record&, std::string_view>) {
            callback = &RowList::textRow<Record>;
        }
    }
    Source source;
    source.count = data->size();
    if (callback) {
        source.content = [data, callback](std::size_t id) { return callback((*data)[id - 1]); };
    }
    auto handler = [data](std::function<bool(const RowTouch<Record>&)> fn)
        -> std::function<bool(const engine::TouchEvent&, std::size_t)> {
        if (!fn) return {};
        return [data, fn = std::move(fn)](const engine::TouchEvent& event, std::size_t id) {
            return fn(RowTouch<Record>{event, id, (*data)[id - 1]});
        };
    };
    source.onPress = handler(std::move(options.onPress));
    source.onRelease = handler(std::move(options.onRelease));
    Layout layout{std::move(options.defaultImage),
                  std::move(options.overImage),
                  options.top,
                  options.bottom,
                  options.backgroundColor,
                  options.maxItems.value_or(source.count),
                  std::move(options.barMemory)};
    return build(engine, std::move(source), std::move(layout));
}

}  // namespace zv::kit
