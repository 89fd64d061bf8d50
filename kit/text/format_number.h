#pragma once

#include <string>

namespace zv::kit {

// A number as it goes into a query: the general notation with at most 14 significant digits,
// trailing zeros and a trailing point dropped, an exponent only below -4 or from 14 on; the
// same on every locale. -34.50 gives "-34.5", -65.0 gives "-65", 0.00001 gives "1e-05".
std::string formatNumber(double number);

}  // namespace zv::kit
