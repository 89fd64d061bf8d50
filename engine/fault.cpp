#include "engine/fault.h"

#include <cassert>
#include <cstdio>

namespace zv::engine {

namespace {

void defaultReport(const std::string& message) {
    std::fprintf(stderr, "zelbor-vorivi: fault: %s\n", message.c_str());
    assert(!"app fault (see the line above)");
}

FaultReporter& current() {
    static FaultReporter reporter;
    return reporter;
}

}  // namespace

void reportFault(const std::string& message) {
    if (current()) {
        current()(message);
    } else {
        defaultReport(message);
    }
}

FaultReporter setFaultReporter(FaultReporter reporter) {
    auto previous = std::move(current());
    current() = std::move(reporter);
    return previous;
}

}  // namespace zv::engine
