#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/whole_pixels.h"

namespace zv::engine {

class DisplayObject;
class Group;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point point;  // content coordinates
    Point start;  // where the touch began
    double time = 0;
    std::shared_ptr<DisplayObject> target;  // the object whose listener gets the event
};

// Delivers one finger's touches to the display tree. Front to back over shown objects with a
// touch listener whose bounds hold the point, in a window pixel that every ancestor's clip shows
// (the whole pixels the painter keeps of it); an unhandled event goes on to the objects beneath.
// A touch belongs to where it began: the objects that heard its beginning (down to the one that
// handled it) and their ancestors hear its later phases, and nothing beside or beneath them does,
// so a drag begun on a bar never scrolls what lies under the bar. The object holding the touch's
// focus hears the later phases first, wherever the finger is.
class TouchDispatcher {
  public:
    void setRoot(const std::shared_ptr<Group>& root) { root_ = root; }
    // `pixels` places the content on the window the touch came from.
    bool dispatch(TouchPhase phase, Point point, double time, const PixelGrid& pixels);
    // Gives the current touch's focus to an object (nullptr releases it); another object may take
    // it over in the middle of the touch.
    void setFocus(const std::shared_ptr<DisplayObject>& object);
    std::shared_ptr<DisplayObject> focus() const;
    // Scene changes hold touches back while their effect runs. Blocking ends the touch under
    // way: the holder of its focus hears it cancelled (so a held button lets go of its pressed
    // look) and the rest of that touch reaches no one.
    void setBlocked(bool blocked);
    bool blocked() const { return blocked_; }
    // A finger is down: from a touch's beginning to its end or cancel, blocked or not.
    bool held() const { return down_; }
    // The object's listener heard the beginning of the touch under way (its end included).
    bool heardBeginning(const DisplayObject& object) const;

  private:
    void collect(const std::shared_ptr<DisplayObject>& object, Point p, const PixelGrid& pixels,
                 std::vector<std::shared_ptr<DisplayObject>>& out) const;
    // The object heard the touch's beginning or holds, in the tree, one that did.
    bool belongs(const DisplayObject& object) const;
    // The touch is over: no one holds it any more.
    void forget();
    std::weak_ptr<Group> root_;
    std::weak_ptr<DisplayObject> focus_;
    // Those whose listener heard the touch's beginning; empty when it reached no one.
    std::vector<std::weak_ptr<DisplayObject>> beginners_;
    Point start_;
    Point last_;
    double lastTime_ = 0;
    bool down_ = false;       // a finger is on the screen
    bool abandoned_ = false;  // the touch under way was cancelled by a block
    bool blocked_ = false;
};

}  // namespace zv::engine
