#pragma once

#include <string_view>

namespace zv::shell::texts {

// The full title of the KERPA register, as an establishment's participation row names it:
// "Registro de <title> (KERPA): ".
inline constexpr std::string_view kKerpaRegisterTitle = "Hospitales de Referencia";

}  // namespace zv::shell::texts
