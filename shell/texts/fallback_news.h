#pragma once

#include <vector>

#include "kit/xml/simplified_element.h"

namespace zv::shell::texts {

// The three news items the strip shows when the news request brought none, in their order, as
// records with `titulo`, `fecha` and `detalle` like the items of a news answer.
std::vector<kit::SimplifiedElement> fallbackNews();

}  // namespace zv::shell::texts
