#pragma once

#include <vector>

#include "engine/engine.h"

namespace zv::e2e {

// Every phase of the back key the app hears, seen before any screen's listener.
class HeardBackKeys {
  public:
    explicit HeardBackKeys(engine::Engine& engine) {
        engine.keys().add([this](const engine::KeyEvent& e) {
            if (e.name == "back") phases.push_back(e.phase);
            return false;
        });
    }
    std::vector<engine::KeyPhase> phases;
};

}  // namespace zv::e2e
