#pragma once

#include <functional>

namespace zv::engine::qt {

// Runs a completion on the loop's thread as one engine event (Engine::deliver at the clock's now).
// Every Qt service reports back through it, so no completion runs in the middle of another event.
using Deliver = std::function<void(std::function<void()>)>;

}  // namespace zv::engine::qt
