/*
 * Declares the generators that produce a given number of pharmacies or drugstores.
 */
#pragma once

#include <vector>

#include "random.h"
#include "records.h"

namespace sample_registry {

std::vector<Outlet> makePharmacies(Random& random, int count);
std::vector<Outlet> makeDrugstores(Random& random, int count);

}  // namespace sample_registry
