#pragma once

#include <cstdlib>

namespace zv::bench {

// The benches show nothing: Qt's offscreen platform needs no display. A platform chosen in the
// environment is kept.
inline void useOffscreenPlatform() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || *chosen == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace zv::bench
