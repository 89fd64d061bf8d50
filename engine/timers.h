#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zv::engine {

using TimerId = std::uint64_t;

// One-shot timers on the runtime clock, run by the frame step in the order they fall due.
class Timers {
  public:
    TimerId after(double now, double delayMs, std::function<void()> fn);
    void cancel(TimerId id);
    bool pending(TimerId id) const { return index_.count(id) != 0; }
    std::size_t count() const { return index_.size(); }
    // When the earliest timer falls due; nothing without timers.
    std::optional<double> nextDue() const;
    // Runs every timer due at or before now. Timers started meanwhile wait for a later step, even
    // with no delay, so a timer that restarts itself cannot stall the frame.
    void run(double now);

  private:
    using Key = std::pair<double, TimerId>;
    std::map<Key, std::function<void()>> queue_;
    std::unordered_map<TimerId, Key> index_;
    TimerId next_ = 1;
};

}  // namespace zv::engine
