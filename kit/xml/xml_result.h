#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zv::kit {

// The outcome of a reader step: a value, or the message of the error that stopped it.
template <class T>
struct XmlResult {
    T value{};
    std::optional<std::string> error;

    bool ok() const { return !error.has_value(); }

    static XmlResult Failure(std::string message) {
        XmlResult result;
        result.error = std::move(message);
        return result;
    }
};

}  // namespace zv::kit
