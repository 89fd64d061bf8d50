/*
 * Builds the expected dataset once, on first use, and searches it in order, so references to it
 * stay valid between calls.
 */
#include "sample_data.h"

#include <gtest/gtest.h>

namespace sample_registry::testing {

const Dataset& sampleData() {
    static const Dataset data = makeDataset();
    return data;
}

QString establishmentCode(const std::function<bool(const Establishment&)>& wanted) {
    for (const auto& establishment : sampleData().establishments) {
        if (wanted(establishment)) return establishment.codigo;
    }
    ADD_FAILURE() << "no establishment of the kind the test needs";
    return {};
}

}  // namespace sample_registry::testing
