#pragma once

#include <vector>

#include "records.h"

namespace sample_registry {

// The system's news, newest first; their bodies hold line breaks.
const std::vector<NewsItem>& newsItems();

}  // namespace sample_registry
