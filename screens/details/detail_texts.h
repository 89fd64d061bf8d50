#pragma once

#include <string_view>

namespace zv::screens {

// Fixed texts of the detail screens that are the app's own wording.

// The full title of the KERPA register, as its participation row names it:
// "Registro de <title> (KERPA): ".
inline constexpr std::string_view kKerpaRegisterTitle = "Hospitales de Referencia";

}  // namespace zv::screens
