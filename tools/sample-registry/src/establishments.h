#pragma once

#include <vector>

#include "random.h"
#include "records.h"

namespace sample_registry {

// The establishments of the registry. Some, chosen by their position so that every run has
// them, carry what the app must cope with: doubly encoded accents, an "&" in the name, an empty
// name, no province, a "null" latitude, no map position, empty phone and membership elements.
std::vector<Establishment> makeEstablishments(Random& random, int count);

// The membership flags that the registry filters ask for.
inline constexpr const char* kPelunaFlag = "redPELUNA";
inline constexpr const char* kHalvikFlag = "sistemaNacionalSangre";
inline constexpr const char* kCaspulFlag = "programaCaspul";

}  // namespace sample_registry
