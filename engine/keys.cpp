#include "engine/keys.h"

#include <algorithm>

namespace zv::engine {

ListenerId KeyListeners::add(std::function<bool(const KeyEvent&)> fn) {
    const ListenerId id = next_++;
    entries_.push_back({id, std::move(fn)});
    return id;
}

void KeyListeners::remove(ListenerId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

bool KeyListeners::contains(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id; });
}

bool KeyListeners::dispatch(const KeyEvent& event) {
    // A snapshot: a listener may remove itself or others while the key is being handled.
    const auto snapshot = entries_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!contains(it->id)) continue;
        if (it->fn(event)) return true;
    }
    return false;
}

}  // namespace zv::engine
