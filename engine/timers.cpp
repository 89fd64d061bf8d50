/*
 * Keeps one-shot callbacks in a map ordered by due time, with a second map from id to key so that
 * cancel can find them; both gain and lose entries together.
 */
#include "engine/timers.h"

#include <vector>

namespace zv::engine {

TimerId Timers::after(double now, double delayMs, std::function<void()> fn) {
    const TimerId id = next_++;
    // A negative delay counts as none. The id breaks ties, so equal due times run in starting
    // order.
    const Key key{now + (delayMs > 0 ? delayMs : 0), id};
    queue_.emplace(key, std::move(fn));
    index_.emplace(id, key);
    return id;
}

void Timers::cancel(TimerId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(it->second);
    index_.erase(it);
}

std::optional<double> Timers::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

void Timers::run(double now) {
    std::vector<Key> due;
    for (const auto& [key, fn] : queue_) {
        if (key.first > now) break;
        due.push_back(key);
    }
    for (const Key& key : due) {
        auto it = queue_.find(key);
        if (it == queue_.end()) continue;  // cancelled by an earlier timer
        // Both entries go before the call, so inside fn its own id is no longer pending.
        auto fn = std::move(it->second);
        queue_.erase(it);
        index_.erase(key.second);
        if (fn) fn();
    }
}

}  // namespace zv::engine
