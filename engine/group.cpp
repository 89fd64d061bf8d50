#include "engine/group.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display_visitor.h"

namespace zv::engine {

std::shared_ptr<Group> Group::make() {
    return std::shared_ptr<Group>(new Group());
}

Group::~Group() {
    // Children that someone else still holds outlive their parent: they count as removed.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->removed_ = true;
    }
}

void Group::insert(std::shared_ptr<DisplayObject> child) {
    insert(children_.size(), std::move(child));
}

void Group::insert(std::size_t index, std::shared_ptr<DisplayObject> child) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->parent_->detach(*child, false);
    child->removed_ = false;
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    markChanged();
}

void Group::toFront(const DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    auto keep = std::move(*it);
    children_.erase(it);
    children_.push_back(std::move(keep));
    markChanged();
}

void Group::remove(const DisplayObject& child) {
    detach(child, true);
}

void Group::removeAll() {
    while (!children_.empty()) detach(*children_.back(), true);
}

void Group::detach(const DisplayObject& child, bool release) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    auto keep = std::move(*it);
    children_.erase(it);
    keep->parent_ = nullptr;
    if (release) {
        keep->removed_ = true;
        release_queue::defer(std::move(keep));
    }
    markChanged();
}

void Group::setClip(std::optional<Bounds> clip) {
    clip_ = clip;
    markChanged();
}

Bounds Group::localBounds() const {
    Bounds b;
    for (const auto& c : children_) b.add(c->boundsInParent());
    return b;
}

void Group::referencePointChanged() {
    refOffset_ = {};
    refOffset_ = anchorIn(localBounds());
}

void Group::accept(DisplayVisitor& visitor) const {
    visitor.visit(*this);
}

namespace release_queue {
namespace {
std::vector<std::shared_ptr<DisplayObject>>& queue() {
    static std::vector<std::shared_ptr<DisplayObject>> q;
    return q;
}
}  // namespace

void defer(std::shared_ptr<DisplayObject> object) {
    queue().push_back(std::move(object));
}

void flush() {
    // Releasing an object may release others (its children, what its destructor held).
    while (!queue().empty()) {
        auto batch = std::move(queue());
        queue().clear();
        batch.clear();
    }
}

std::size_t pending() {
    return queue().size();
}
}  // namespace release_queue

}  // namespace zv::engine
