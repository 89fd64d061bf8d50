#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zv::engine {

using ListenerId = std::uint64_t;

// Per-frame listeners, called once a frame with the frame time in milliseconds. A listener may add
// or remove listeners while it runs: additions start with the next frame, removals take effect at
// once.
class FrameListeners {
  public:
    ListenerId add(std::function<void(double frameTime)> fn);
    void remove(ListenerId id);
    bool contains(ListenerId id) const;
    std::size_t count() const;
    void run(double frameTime);

  private:
    struct Entry {
        ListenerId id;
        std::function<void(double)> fn;
        bool alive;
    };
    std::vector<Entry> entries_;
    ListenerId next_ = 1;
    int depth_ = 0;
};

}  // namespace zv::engine
