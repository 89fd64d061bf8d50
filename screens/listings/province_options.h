#pragma once

#include <array>

#include "screens/listings/filter_option_table.h"

namespace zv::screens {

namespace province_options {
// The provinces in the order shown, with the filters' own numbering: Córdoba, Corrientes, Chaco
// and Chubut are numbered out of that order. "Córdoba" and "Entre Ríos" carry a combining acute
// accent after the vowel, as the services' tables write them.
inline constexpr std::array<FilterOption, 25> kProvinces{{
    {"Seleccione", {}},
    {"CABA", "1"},
    {"Buenos Aires", "2"},
    {"Catamarca", "3"},
    {"Co\xCC\x81rdoba", "6"},
    {"Corrientes", "7"},
    {"Chaco", "4"},
    {"Chubut", "5"},
    {"Entre Ri\xCC\x81os", "8"},
    {"Formosa", "9"},
    {"Jujuy", "10"},
    {"La Pampa", "11"},
    {"La Rioja", "12"},
    {"Mendoza", "13"},
    {"Misiones", "14"},
    {"Neuquén", "15"},
    {"Río Negro", "16"},
    {"Salta", "17"},
    {"San Juan", "18"},
    {"San Luis", "19"},
    {"Santa Cruz", "20"},
    {"Santa Fe", "21"},
    {"Santiago del Estero", "22"},
    {"Tucumán", "23"},
    {"Tierra del Fuego", "24"},
}};
}  // namespace province_options

inline constexpr FilterOptionTable ProvinceOptions{.wsName = "provincia",
                                                   .value = province_options::kProvinces};

}  // namespace zv::screens
