#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/font_engine.h"
#include "engine/frame_listeners.h"
#include "engine/group.h"
#include "engine/paragraph.h"
#include "engine/press_tracker.h"
#include "engine/touch.h"

namespace zv::engine {

class Engine;
class Rectangle;
class Text;

// What one column of a picker wheel shows.
struct PickerColumn {
    std::vector<std::string> labels;
    double width = 296;
    std::string font = kSystemFontBold;
    double fontSize = 18;
    int startRow = 1;  // from 1
    TextAlign align = TextAlign::Center;
};

// Where the wheel's widget lies, in the wheel's frame (x = 0 is its column's left edge): the
// platform's wheel is a widget that may span more than its column, with its background, the
// chosen row's band and its touch across all of it.
struct PickerWidget {
    double left = 0;
    double width = 0;  // 0: the column's own width
};

// The row a picker wheel rests on (or is nearest to while it moves); row 0 when it has no labels.
struct PickerSelection {
    std::string label;
    int row = 0;
};

// A picker wheel drawn on display objects: one column of labels, `kHeight` high, whose middle row
// is the chosen one. A drag turns it, a flick keeps it turning with friction, and it always comes
// to rest on a row; a tap on a row above or below the middle turns it to that row. Its origin is
// its column's top-left corner. It must not outlive the engine it was made with.
class PickerWheel : public Group {
  public:
    static constexpr double kHeight = 222;
    static constexpr double kRowHeight = 44;

    static std::shared_ptr<PickerWheel> make(Engine& engine, PickerColumn column,
                                             PickerWidget widget = {});
    ~PickerWheel() override;

    PickerSelection selection() const;
    // Where the wheel stands, in rows from the first (0); fractional while it moves.
    double position() const { return position_; }
    bool moving() const { return state_ != State::Idle && state_ != State::Pressed; }

  private:
    enum class State { Idle, Pressed, Dragging, Gliding, Settling };

    explicit PickerWheel(Engine& engine);
    void build(PickerColumn column, PickerWidget widget);
    bool onTouch(const TouchEvent& event);
    bool lifted(const TouchEvent& event);
    void step(double now);
    void startMoving(State state);
    void settleOn(double row);
    void layout();
    double lastRow() const;

    Engine& engine_;
    std::vector<std::shared_ptr<Text>> labels_;
    std::shared_ptr<Rectangle> surface_;
    PressTracker press_;
    State state_ = State::Idle;
    double position_ = 0;  // rows from the first row to the middle of the wheel
    double velocity_ = 0;  // rows per millisecond, while gliding
    double target_ = 0;    // the row it settles on
    double lastStep_ = 0;  // time of the last frame step
    double pressY_ = 0, pressPosition_ = 0;
    bool moved_ = false;
    // The last touch samples (time, y) for the flick's speed.
    std::vector<std::pair<double, double>> samples_;
    ListenerId frameListener_ = 0;
};

}  // namespace zv::engine
