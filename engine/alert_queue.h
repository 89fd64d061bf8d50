#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/services.h"

namespace zv::engine {

// Native alerts one at a time, as the phone shows them: an alert asked for while another is open
// waits until that one is closed, and the alerts open in the order they were asked for. A
// platform opens each alert through `Open` and reports its closing, once, through the function
// that comes with it: the index of the button that closed it, or kNoButton. The closed alert's
// handler runs first and the next alert opens after it, so that an alert the handler asks for
// waits behind those already waiting.
class AlertQueue : public Alerts {
  public:
    static constexpr int kNoButton = -1;
    using Closed = std::function<void(int button)>;
    using Open = std::function<void(const Alert& alert, Closed closed)>;

    explicit AlertQueue(Open open);
    void show(const Alert& alert) override;

    // The alert open now; nullptr when none is.
    const Alert* open() const;
    // Asked for and not open yet.
    std::size_t waiting() const;

  private:
    struct State {
        Open open;
        std::deque<Alert> alerts;  // the open one first, when one is open
        bool showing = false;
        bool closing = false;      // a closed alert's handler runs
        std::uint64_t opened = 0;  // which opening a report of closing belongs to
    };
    static void openNext(const std::shared_ptr<State>& state);
    static void closed(const std::shared_ptr<State>& state, std::uint64_t opening, int button);

    // Shared with the closing reports, which may come after the queue is gone.
    std::shared_ptr<State> state_;
};

}  // namespace zv::engine
