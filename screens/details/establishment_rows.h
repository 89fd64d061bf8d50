#pragma once

#include "screens/details/row_view.h"

namespace zv::screens {

// The rows of the establishment detail's three views.
const RowTable& establishmentGeneralRows();
const RowTable& establishmentServiceRows();
const RowTable& establishmentBedRows();

}  // namespace zv::screens
