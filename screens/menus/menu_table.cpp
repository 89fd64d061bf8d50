/*
 * Holds the fixed labels of the button menus and finds a registry's row by its tag.
 */
#include "screens/menus/menu_table.h"

#include <array>

namespace zv::screens {

namespace {

using shell::RegistryTag;

constexpr std::array<MenuRow, 7> kMenus{{
    {RegistryTag::Tirva, "Listados & Reportes", "Buscar Establecimiento", true},
    {RegistryTag::Peluna, "Listados & Reportes", "Buscar Establecimiento", true},
    {RegistryTag::Halvik, "Listados & Reportes", "Buscar Establecimiento", true},
    {RegistryTag::Caspul, "Listados & Reportes", "Buscar Establecimiento", true},
    {RegistryTag::Quibo, "Listado de Farmacias", "Buscar Farmacia", false},
    {RegistryTag::Dunek, "Listado de Droguerías", "Buscar Droguería", false},
    {RegistryTag::Moldek, "Listados & Reportes", "Buscar Profesional", false},
}};

}  // namespace

// A tag without a row gives nullopt, which registerMenus() takes as the sign to make the locator
// instead. The returned copy stays valid because its labels view string literals.
std::optional<MenuRow> menuRow(shell::RegistryTag tag) {
    for (const auto& row : kMenus) {
        if (row.tag == tag) return row;
    }
    return std::nullopt;
}

}  // namespace zv::screens
