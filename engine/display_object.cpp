/*
 * Places an object within its parent and tracks whether anything in the scene has changed.
 * Position, scale and a reference point map local coordinates to the parent's, and walking the
 * parent links extends that mapping to content coordinates and back. The setters here that alter
 * placement or visibility raise one scene version shared by all objects, so a caller can compare
 * two readings to detect a change.
 */
#include "engine/display_object.h"

#include <algorithm>

#include "engine/group.h"

namespace zv::engine {

namespace {
std::uint64_t g_sceneVersion = 1;
}

namespace {
std::size_t liveObjects = 0;
}  // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

std::size_t DisplayObject::liveCount() {
    return liveObjects;
}

std::uint64_t DisplayObject::sceneVersion() {
    return g_sceneVersion;
}
void DisplayObject::markChanged() {
    ++g_sceneVersion;
}

// Setting the value already held leaves the scene version alone; the other scalar setters do the
// same.
void DisplayObject::setX(double x) {
    if (x_ != x) x_ = x, markChanged();
}
void DisplayObject::setY(double y) {
    if (y_ != y) y_ = y, markChanged();
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setXScale(double s) {
    if (xScale_ != s) xScale_ = s, markChanged();
}
void DisplayObject::setYScale(double s) {
    if (yScale_ != s) yScale_ = s, markChanged();
}
void DisplayObject::setAlpha(double a) {
    // Clamping comes before the comparison, so asking for 1.5 on an opaque object counts as no
    // change.
    a = std::clamp(a, 0.0, 1.0);
    if (alpha_ != a) alpha_ = a, markChanged();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ != v) visible_ = v, markChanged();
}

Point DisplayObject::anchorIn(const Bounds& box) const {
    double fx = 0.5, fy = 0.5;
    switch (ref_) {
        case ReferencePoint::Center:
            break;
        case ReferencePoint::TopLeft:
            fx = 0, fy = 0;
            break;
        case ReferencePoint::TopCenter:
            fy = 0;
            break;
        case ReferencePoint::TopRight:
            fx = 1, fy = 0;
            break;
        case ReferencePoint::CenterLeft:
            fx = 0;
            break;
        case ReferencePoint::CenterRight:
            fx = 1;
            break;
        case ReferencePoint::BottomLeft:
            fx = 0, fy = 1;
            break;
        case ReferencePoint::BottomCenter:
            fy = 1;
            break;
        case ReferencePoint::BottomRight:
            fx = 1, fy = 1;
            break;
    }
    // An empty box has no extent to take a fraction of, so the anchor falls back to a default
    // point.
    if (box.empty()) return {};
    return {box.xMin + fx * box.width(), box.yMin + fy * box.height()};
}

Point DisplayObject::referenceOffset() const {
    return anchorIn(localBounds());
}

void DisplayObject::setReferencePoint(ReferencePoint rp) {
    const Point before = referenceOffset();
    ref_ = rp;
    referencePointChanged();
    // Measured again after the hook, so any change it makes to the local bounds is compensated
    // too. With a box from 0 to 100, scale 2 and x 200, going from Center to TopLeft gives x = 200
    // + 2 * (0 - 50) = 100, where the left edge already was.
    const Point after = referenceOffset();
    // Keep the object where it is on screen: only what x and y refer to changes.
    x_ += xScale_ * (after.x - before.x);
    y_ += yScale_ * (after.y - before.y);
    markChanged();
}

Point DisplayObject::localToParent(Point p) const {
    const Point r = referenceOffset();
    return {x_ + xScale_ * (p.x - r.x), y_ + yScale_ * (p.y - r.y)};
}

Point DisplayObject::localToContent(Point p) const {
    const DisplayObject* o = this;
    while (o) {
        p = o->localToParent(p);
        o = o->parent_;
    }
    return p;
}

Point DisplayObject::contentToLocal(Point p) const {
    // Walk down from the root: collect the chain first.
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o;) {
        chain.push_back(o);
        o = o->parent_;
    }
    // The outermost transform is undone first, the reverse of the order in localToContent.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->parentToLocal(p);
    return p;
}

Point DisplayObject::parentToLocal(Point p) const {
    const Point r = referenceOffset();
    // A zero scale cannot be inverted, so that axis yields the reference point's own coordinate.
    return {xScale_ != 0 ? (p.x - x_) / xScale_ + r.x : r.x,
            yScale_ != 0 ? (p.y - y_) / yScale_ + r.y : r.y};
}

Bounds DisplayObject::boundsInParent() const {
    const Bounds b = localBounds();
    if (b.empty()) return b;
    // Two opposite corners suffice because the mapping only scales and shifts each axis.
    const Point a = localToParent({b.xMin, b.yMin});
    const Point c = localToParent({b.xMax, b.yMax});
    return Bounds::of(a.x, a.y, c.x, c.y);
}

Bounds DisplayObject::contentBounds() const {
    const Bounds b = localBounds();
    if (b.empty()) return b;
    const Point a = localToContent({b.xMin, b.yMin});
    const Point c = localToContent({b.xMax, b.yMax});
    return Bounds::of(a.x, a.y, c.x, c.y);
}

void DisplayObject::removeSelf() {
    if (parent_) {
        parent_->detach(*this, true);
    } else if (!removed_) {
        // Without a parent the object is only flagged, and a repeated call changes nothing.
        removed_ = true;
        markChanged();
    }
}

bool DisplayObject::isRemoved() const {
    for (const DisplayObject* o = this; o;) {
        if (o->removed_) return true;
        o = o->parent_;
    }
    return false;
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* o = this; o;) {
        // One hidden, removed or fully transparent ancestor is enough to hide the object.
        if (o->removed_ || !o->visible_ || o->alpha_ <= 0) return false;
        o = o->parent_;
    }
    return true;
}

void DisplayObject::setTouchListener(TouchListener listener) {
    touch_ = std::move(listener);
}

}  // namespace zv::engine
