#pragma once

#include <string>

#include "kit/xml/simplified_element.h"

namespace zv::kit {

// JSON of a simplified element, on one line: a text is a string, a record an object with its
// fields in document order, a list an array, absent is null. Bytes of the texts pass unchanged.
std::string toJson(const SimplifiedElement& element);

}  // namespace zv::kit
