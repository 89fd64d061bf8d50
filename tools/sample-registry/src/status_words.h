#pragma once

namespace sample_registry {

// The words the registries put in `resultado`.
inline constexpr const char* kOk = "OK";
inline constexpr const char* kNoError = "NO_ERROR";
inline constexpr const char* kNotFound = "REGISTER_NOT_FOUND";

}  // namespace sample_registry
