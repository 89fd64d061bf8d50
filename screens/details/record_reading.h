#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state/app_state.h"

namespace zv::screens {

// A path of element names into a record: {"domicilio", "direccion"}.
using ElementPath = std::vector<std::string_view>;

// Reads of a detail record that never fail, whatever shape a value arrived in: a value read of a
// list takes its first item, a text read of a record is present and empty, and a child read of
// a text is absent.

// The element at the path, absent from the first missing link on.
shell::Record elementAt(const shell::Record& record, const ElementPath& path);
// The element's text; nothing when it is absent.
std::optional<std::string> textAt(const shell::Record& record, const ElementPath& path);
// The items of the element at the path by the list rule: one element is a list of one.
shell::Record listAt(const shell::Record& record, const ElementPath& path);

}  // namespace zv::screens
