#pragma once

#include <vector>

#include "engine/engine.h"

namespace zv::shell {

// The fades a screen has started, so that a new set can stop the old one first and two sets
// never fight over one object.
class Transitions {
  public:
    explicit Transitions(engine::Engine& engine) : engine_(engine) {}
    ~Transitions() { CancelTransitions(); }
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    engine::TweenId add(const std::shared_ptr<engine::DisplayObject>& target,
                        engine::TweenSpec params) {
        const auto id = engine_.tween(target, std::move(params));
        running_.push_back(id);
        return id;
    }
    // Stops every fade where it stands (objects keep the values reached) and forgets them.
    void CancelTransitions() {
        for (auto id : running_) engine_.cancelTween(id);
        running_.clear();
    }

  private:
    engine::Engine& engine_;
    std::vector<engine::TweenId> running_;
};

}  // namespace zv::shell
