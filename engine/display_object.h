#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/geometry.h"

namespace zv::engine {

class Group;
class DisplayVisitor;
struct TouchEvent;

// Answers whether the touch was handled; an unhandled touch goes on to the objects beneath.
using TouchListener = std::function<bool(const TouchEvent&)>;

// Which point of an object its x and y refer to, and the point it scales about.
enum class ReferencePoint {
    Center,
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// Base of everything on the display. A parent owns its children; every other holder (tweens,
// timers, touch focus, callbacks) keeps a weak_ptr and treats a removed object as gone.
//
// Geometry: an object has a local box (a leaf: 0..width x 0..height; a group: the extent of its
// children) and a reference point in that box. Its position (x, y) is where the reference point
// sits in the parent's frame, and scaling happens about it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double s);
    void setYScale(double s);
    double alpha() const { return alpha_; }
    void setAlpha(double a);  // clamped to 0..1
    bool isVisible() const { return visible_; }
    void setVisible(bool v);

    // Changes what x and y refer to without moving the object on screen. A group takes the point of
    // its children's extent at the time of the call.
    void setReferencePoint(ReferencePoint rp);
    ReferencePoint referencePoint() const { return ref_; }

    // Unscaled size of the local box.
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }

    virtual Bounds localBounds() const = 0;
    Bounds boundsInParent() const;
    // Bounds in the root's frame: content coordinates, what touches and the screen use.
    Bounds contentBounds() const;
    Point localToContent(Point p) const;
    Point contentToLocal(Point p) const;
    Point localToParent(Point p) const;
    Point parentToLocal(Point p) const;

    // The parent owns its children, so an attached object's parent is alive; null when detached.
    Group* parent() const { return parent_; }
    // Detaches the object at once (no longer drawn or touched); it is released after the event
    // being handled, so a handler may remove its own object or screen.
    void removeSelf();
    // True once this object or one of its ancestors has been removed.
    bool isRemoved() const;
    // Visible, not transparent and not removed, all the way up: such an object can take a touch.
    bool isShown() const;

    void setTouchListener(TouchListener listener);
    const TouchListener& touchListener() const { return touch_; }
    // A subtree that takes no touch at all, whatever listeners it holds: a screen that has asked
    // to leave stops taking input this way, while it stays on show for its effect.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool touchEnabled() const { return touchEnabled_; }

    virtual void accept(DisplayVisitor& visitor) const = 0;

    // Bumped by every change to anything displayed, so a platform can draw only when needed.
    static std::uint64_t sceneVersion();
    // Display objects alive in the process: a screen that leaves must take its own with it.
    static std::size_t liveCount();

  protected:
    DisplayObject();
    static void markChanged();
    // The reference point in the local frame.
    virtual Point referenceOffset() const;
    // A group fixes its reference point here from its current extent.
    virtual void referencePointChanged() {}
    Point anchorIn(const Bounds& box) const;

  private:
    friend class Group;
    Group* parent_ = nullptr;
    double x_ = 0, y_ = 0, xScale_ = 1, yScale_ = 1, alpha_ = 1;
    bool visible_ = true;
    bool removed_ = false;
    bool touchEnabled_ = true;
    ReferencePoint ref_ = ReferencePoint::Center;
    TouchListener touch_;
};

}  // namespace zv::engine
