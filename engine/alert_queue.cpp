#include "engine/alert_queue.h"

#include <utility>

namespace zv::engine {

AlertQueue::AlertQueue(Open open) : state_(std::make_shared<State>()) {
    state_->open = std::move(open);
}

void AlertQueue::show(const Alert& alert) {
    state_->alerts.push_back(alert);
    if (!state_->showing && !state_->closing) openNext(state_);
}

const Alert* AlertQueue::open() const {
    return state_->showing ? &state_->alerts.front() : nullptr;
}

std::size_t AlertQueue::waiting() const {
    return state_->alerts.size() - (state_->showing ? 1 : 0);
}

void AlertQueue::openNext(const std::shared_ptr<State>& state) {
    if (state->alerts.empty()) return;
    state->showing = true;
    const std::uint64_t opening = ++state->opened;
    // A copy: the platform may report the closing at once (no window to show it in), which
    // takes this alert off the queue.
    const Alert alert = state->alerts.front();
    state->open(alert, [weak = std::weak_ptr<State>(state), opening](int button) {
        if (auto s = weak.lock()) closed(s, opening, button);
    });
}

void AlertQueue::closed(const std::shared_ptr<State>& state, std::uint64_t opening, int button) {
    // Only the open alert closes, and only once.
    if (!state->showing || opening != state->opened) return;
    Alert alert = std::move(state->alerts.front());
    state->alerts.pop_front();
    state->showing = false;
    if (button != kNoButton && alert.onButton) {
        state->closing = true;
        alert.onButton(button);
        state->closing = false;
    }
    openNext(state);
}

}  // namespace zv::engine
