/*
 * Builds row tables as plain data: each row carries its label, the record paths of its text and
 * the condition for showing it.
 */
#include "screens/details/common_rows.h"

#include <array>
#include <string_view>

namespace zv::screens {

RowTable addressRows() {
    // The condition tests the parent element and not the field, so it holds even when the field
    // itself is missing.
    const RowCondition hasAddress{.path = {"domicilio"}};
    return {
        {.label = "Direccion: ",
         .parts = {{.path = {"domicilio", "direccion"}}},
         .shownWhen = {hasAddress}},
        {.label = "Código Postal: ",
         .parts = {{.path = {"domicilio", "codigoPostal"}}},
         .shownWhen = {hasAddress}},
    };
}

RowTable phoneRows() {
    static constexpr std::array<std::string_view, 4> kPhones{"telefono1", "telefono2", "telefono3",
                                                             "telefono4"};
    RowTable rows;
    for (std::size_t i = 0; i < kPhones.size(); ++i) {
        const auto phone = kPhones[i];
        // Index 0 gives "Teléfono 1: " from `telefono1` with a gap of 5; index 3 gives "Teléfono
        // 4: " with a gap of 0.
        rows.push_back({.label = "Teléfono " + std::to_string(i + 1) + ": ",
                        .parts = {{.path = {phone, "tipo"}}, {.path = {phone, "numero"}}},
                        .joiner = " - ",
                        .gap = i + 1 == kPhones.size() ? 0.0 : 5.0,
                        .shownWhen = {{.path = {phone}}}});
    }
    return rows;
}

}  // namespace zv::screens
