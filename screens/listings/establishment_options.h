#pragma once

#include <array>

#include "screens/listings/filter_option_table.h"

namespace zv::screens {

namespace establishment_options {
inline constexpr std::array<FilterOption, 3> kClassification{{
    {"Seleccione", {}},
    {"Con Internación", "1"},
    {"Sin Internación", "2"},
}};
// Offered while the classification is "Con Internación".
inline constexpr std::array<FilterOption, 6> kTypologyA{{
    {"Internación General", "10"},
    {"Internación Esp. en Pediatría", "11"},
    {"Internación Esp. en Maternidad", "12"},
    {"Internación Esp. en Salud Mental", "13"},
    {"Internación Esp. en otras Especialidades", "14"},
    {"Internación Esp. en Tercera Edad", "15"},
}};
// Offered while the classification is "Sin Internación". The first two are different rows: one
// label is written without its accent.
inline constexpr std::array<FilterOption, 4> kTypologyB{{
    {"De Diagnostico y Tratamiento", "50"},
    {"De Diagnóstico", "51"},
    {"De Tratamiento", "52"},
    {"Complementario", "53"},
}};
inline constexpr std::array<FilterOption, 14> kDependency{{
    {"Seleccione", {}},
    {"Nacional", "20"},
    {"Provincial", "21"},
    {"Municipal", "22"},
    {"Privado", "23"},
    {"FF/AA", "24"},
    {"Universitario Público", "25"},
    {"Universitario Privado", "26"},
    {"Obra Social", "27"},
    {"Mutual", "28"},
    {"Mixta", "29"},
    {"Otros", "30"},
    {"Servicio Penitenciario Federal", "31"},
    {"Servicio Penitenciario Provincial", "32"},
}};
}  // namespace establishment_options

// The classification only selects the typologies offered; its own codes are never sent.
inline constexpr FilterOptionTable ClassificationOptions{
    .value = establishment_options::kClassification};
inline constexpr FilterOptionTable TypologyOptions{
    .wsName = "tipologia",
    .subLists = {establishment_options::kTypologyA, establishment_options::kTypologyB}};
inline constexpr FilterOptionTable DependencyOptions{.wsName = "dependencia",
                                                     .value = establishment_options::kDependency};

}  // namespace zv::screens
