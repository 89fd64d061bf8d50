#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frame_listeners.h"

namespace zv::engine {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    std::string name;  // "back" for the Android back key (Escape on the desktop)
    KeyPhase phase = KeyPhase::Down;
};

// Key listeners, newest first; the first that answers true has handled the key.
class KeyListeners {
  public:
    ListenerId add(std::function<bool(const KeyEvent&)> fn);
    void remove(ListenerId id);
    bool contains(ListenerId id) const;
    std::size_t count() const { return entries_.size(); }
    bool dispatch(const KeyEvent& event);

  private:
    struct Entry {
        ListenerId id;
        std::function<bool(const KeyEvent&)> fn;
    };
    std::vector<Entry> entries_;
    ListenerId next_ = 1;
};

}  // namespace zv::engine
