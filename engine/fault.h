#pragma once

#include <functional>
#include <string>

namespace zv::engine {

// A fault of the app's own logic (a screen asked for a module that does not exist, a factory
// that built nothing). It changes nothing on screen, so it must not pass unnoticed: debug builds
// stop at it, release builds write one line to the error stream, and tests record it.
using FaultReporter = std::function<void(const std::string& message)>;

void reportFault(const std::string& message);
// Installs a reporter (an empty one restores the default) and returns the one it replaces.
FaultReporter setFaultReporter(FaultReporter reporter);

}  // namespace zv::engine
