#pragma once

#include <string>

namespace zv::shell {

// What the app takes from its settings.
struct AppSettings {
    // Scheme and host of the registries' web services, e.g. "https://registry.example".
    std::string serviceBase;
    // The support address the message screen writes to.
    std::string supportAddress;
};

}  // namespace zv::shell
