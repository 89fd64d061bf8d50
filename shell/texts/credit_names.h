#pragma once

#include <array>

namespace zv::shell::texts {

// The people named in the credits, in the order of their roles there.
inline constexpr std::array<const char*, 5> kCreditNames{
    "ELIANA VERDASCO",   // Responsable ZELBOR
    "RAMIRO QUILMEZ",    // Responsable ZELBOR VORIVI
    "SOLEDAD ARANVIA",   // Programador
    "JOAQUÍN TERMELLI",  // Web Services
    "VALERIA DONSAGO",   // Diseño Gráfico
};

}  // namespace zv::shell::texts
