#pragma once

#include "screens/details/row_view.h"

namespace zv::screens {

// The professional detail's one view: name, code, document and one row per licence.
const RowTable& professionalRows();

}  // namespace zv::screens
