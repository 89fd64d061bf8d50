#pragma once

#include <functional>

#include "dataset.h"

namespace sample_registry::testing {

// The data every server process serves: it is generated from the same fixed seed.
const Dataset& sampleData();

// The code of the first establishment for which `wanted` holds; the test fails when none does.
QString establishmentCode(const std::function<bool(const Establishment&)>& wanted);

}  // namespace sample_registry::testing
