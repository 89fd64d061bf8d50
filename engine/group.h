#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display_object.h"

namespace zv::engine {

// A container: children are drawn in order (the last on top) in the group's own frame. The group's
// reference point defaults to its origin, so a child at (0, 0) sits at the group's (x, y).
class Group : public DisplayObject {
  public:
    static std::shared_ptr<Group> make();
    ~Group() override;

    // Inserts at the front (drawn last). An object that has a parent moves here.
    void insert(std::shared_ptr<DisplayObject> child);
    // Inserts at a position from the back: 0 puts the object beneath all others.
    void insert(std::size_t index, std::shared_ptr<DisplayObject> child);
    void toFront(const DisplayObject& child);
    // Removes a child as removeSelf() does.
    void remove(const DisplayObject& child);
    void removeAll();

    std::size_t numChildren() const { return children_.size(); }
    const std::shared_ptr<DisplayObject>& child(std::size_t index) const {
        return children_.at(index);
    }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Children are drawn and touched only inside this rectangle of the group's own frame, and
    // so is the group itself; none by default. The extent (localBounds) ignores it.
    void setClip(std::optional<Bounds> clip);
    // A group whose visible rectangle follows its own movement computes it here.
    virtual std::optional<Bounds> clip() const { return clip_; }

    Bounds localBounds() const override;
    void accept(DisplayVisitor& visitor) const override;

  protected:
    Group() = default;
    Point referenceOffset() const override { return refOffset_; }
    void referencePointChanged() override;

  private:
    friend class DisplayObject;
    void detach(const DisplayObject& child, bool release);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    Point refOffset_;
    std::optional<Bounds> clip_;
};

// Holds removed objects until the event that removed them has been handled.
namespace release_queue {
void defer(std::shared_ptr<DisplayObject> object);
void flush();
std::size_t pending();
}  // namespace release_queue

}  // namespace zv::engine
