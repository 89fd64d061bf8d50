#pragma once

#include "random.h"
#include "records.h"

namespace sample_registry {

// Parts that every kind of generated record shares.

// A province index: the first `evenlyUntil` records go round the 24 provinces so that each has
// some, the rest follow the provinces' rough populations.
int pickProvince(Random& random, int recordIndex, int evenlyUntil);

// A point within the province's area, written as the registries write coordinates.
MapPosition positionIn(int provinceIndex, Random& random);

// The place the nearest search measures from, read back from the texts that are sent.
Place placeOf(const std::optional<MapPosition>& position);

Address someAddress(Random& random);

// Up to four phone lines; `emptyThird` sends the third one as an empty element.
Phones somePhones(Random& random, bool emptyThird);

// A weighted choice among codes; each pair is a code and its share.
int weightedCode(Random& random, const std::vector<std::pair<int, int>>& codeWeights);

}  // namespace sample_registry
