#pragma once

namespace zv::shell::texts {

// The official names of the registries whose home rows carry them under their short title.
inline constexpr const char* kTirvaTitle = "Registro de Establecimientos Sanitarios";
inline constexpr const char* kMoldekTitle = "Padrón Nacional de Profesionales Sanitarios";
inline constexpr const char* kPelunaTitle = "Red de Centros de Vacunación";
inline constexpr const char* kQuiboTitle = "Padrón de Farmacias Habilitadas";
inline constexpr const char* kDunekTitle = "Padrón de Droguerías Habilitadas";
inline constexpr const char* kHalvikTitle = "Red de Centros de Donación de Sangre";

}  // namespace zv::shell::texts
