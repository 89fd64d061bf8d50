#pragma once

#include "screens/details/row_view.h"

namespace zv::screens {

// Rows that several detail views share, with the same labels.

// "Direccion: " and "Código Postal: " of `domicilio`, both shown whenever it is present.
RowTable addressRows();
// "Teléfono 1: " to "Teléfono 4: ": `tipo`, " - " and `numero` of each `telefono<n>` present; the
// fourth closes its block with no gap.
RowTable phoneRows();

}  // namespace zv::screens
