#pragma once

#include "screens/details/row_view.h"

namespace zv::screens {

// The General views of the pharmacy, drugstore and ministry detail screens.
const RowTable& pharmacyGeneralRows();
const RowTable& drugstoreGeneralRows();
const RowTable& ministryGeneralRows();

}  // namespace zv::screens
