#include "engine/frame_listeners.h"

#include <algorithm>

namespace zv::engine {

ListenerId FrameListeners::add(std::function<void(double)> fn) {
    const ListenerId id = next_++;
    entries_.push_back({id, std::move(fn), true});
    return id;
}

void FrameListeners::remove(ListenerId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.alive = false;
    }
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

bool FrameListeners::contains(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && e.alive; });
}

std::size_t FrameListeners::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void FrameListeners::run(double frameTime) {
    ++depth_;
    // Index walk: additions land past `n` and wait for the next frame.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive) continue;
        auto fn = entries_[i].fn;  // a copy: the listener may remove itself
        fn(frameTime);
    }
    --depth_;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

}  // namespace zv::engine
