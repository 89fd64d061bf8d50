#pragma once

#include <string>
#include <vector>

#include "engine/fault.h"

namespace zv::engine::testing {

// Records the app's faults for as long as it lives, in place of stopping the test run, so that a
// test can check that a fault was reported (and a fixture that none was).
class FaultRecorder {
  public:
    FaultRecorder()
        : previous_(setFaultReporter([this](const std::string& m) { faults.push_back(m); })) {}
    ~FaultRecorder() { setFaultReporter(std::move(previous_)); }
    FaultRecorder(const FaultRecorder&) = delete;
    FaultRecorder& operator=(const FaultRecorder&) = delete;

    std::vector<std::string> faults;

  private:
    FaultReporter previous_;
};

}  // namespace zv::engine::testing
