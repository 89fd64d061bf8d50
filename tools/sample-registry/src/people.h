#pragma once

#include <vector>

#include "random.h"
#include "records.h"

namespace sample_registry {

// One ministry per province; its code is the province's number in the ministries search.
std::vector<Ministry> makeMinistries(Random& random);

// Professionals with one to three licences each.
std::vector<Professional> makeProfessionals(Random& random, int count);

}  // namespace sample_registry
