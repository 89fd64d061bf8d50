#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zv::shell {

// The registries the app searches, and the locator: each names one set of AppState fields and
// of screen modules.
enum class RegistryTag {
    Tirva,
    Moldek,
    Peluna,
    Quibo,
    Dunek,
    Caspul,
    Halvik,
    Ministerio,
    GeoTirva
};

// The kinds of screen a registry may have; a module's name is its kind and its registry's name.
enum class ScreenKind { Menu, Search, ListView, Detail, Listing };

// The bit of a kind in Registry::kinds.
constexpr unsigned kindBit(ScreenKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

// One registry's facts, in the one place where they live.
struct Registry {
    RegistryTag tag;
    std::string_view name;          // as in AppState fields and module names: "GeoTirva"
    std::string_view title;         // the navigation-bar title of its screens
    std::string_view homeTitle;     // its home row's title
    std::string_view homeSubtitle;  // the line under it; empty for none
    int homeRow;                    // its row on the home list, from 1 (also its icon's number)
    int bar;                        // the bottom bar that holds its tab
    int position;                   // the tab's position in that bar, from 1
    // Ends an establishment request so that it covers this registry only; empty for none.
    std::string_view filterSuffix;
    unsigned kinds;  // the kinds of screen it has (kindBit)
    bool hasReport;  // whether its listing keeps a count report

    bool has(ScreenKind kind) const { return (kinds & kindBit(kind)) != 0; }
};

namespace registry_kinds {
inline constexpr unsigned kAll = kindBit(ScreenKind::Menu) | kindBit(ScreenKind::Search) |
                                 kindBit(ScreenKind::ListView) | kindBit(ScreenKind::Detail) |
                                 kindBit(ScreenKind::Listing);
// The ministries are found by their search alone, and the locator has no search or listing.
inline constexpr unsigned kMinistries = kindBit(ScreenKind::Search) | kindBit(ScreenKind::Detail);
inline constexpr unsigned kLocator =
    kindBit(ScreenKind::Menu) | kindBit(ScreenKind::ListView) | kindBit(ScreenKind::Detail);
}  // namespace registry_kinds

inline constexpr std::size_t kRegistryCount = 9;

// In RegistryTag order.
inline constexpr std::array<Registry, kRegistryCount> kRegistries{{
    {RegistryTag::Tirva, "Tirva", "TIRVA", "TIRVA", "Registro de Establecimientos Sanitarios", 1, 1,
     2, "", registry_kinds::kAll, true},
    {RegistryTag::Moldek, "Moldek", "MOLDEK", "MOLDEK",
     "Padrón Nacional de Profesionales Sanitarios", 2, 1, 3, "", registry_kinds::kAll, true},
    {RegistryTag::Peluna, "Peluna", "PELUNA", "PeluNa", "Red de Centros de Vacunación", 3, 1, 4,
     "&redPELUNA=SI", registry_kinds::kAll, true},
    {RegistryTag::Quibo, "Quibo", "QUIBO", "QUIBO", "Padrón de Farmacias Habilitadas", 4, 1, 5, "",
     registry_kinds::kAll, false},
    {RegistryTag::Dunek, "Dunek", "DUNEK", "DUNEK", "Padrón de Droguerías Habilitadas", 5, 1, 6, "",
     registry_kinds::kAll, false},
    {RegistryTag::Caspul, "Caspul", "CASPUL", "CASPUL", "Programa CASPUL", 6, 1, 7,
     "&programaCaspul=SI", registry_kinds::kAll, true},
    {RegistryTag::Halvik, "Halvik", "HALVIK", "HALVIK", "Red de Centros de Donación de Sangre", 7,
     1, 8, "&sistemaNacionalSangre=SI", registry_kinds::kAll, true},
    {RegistryTag::Ministerio, "Ministerio", "MINISTERIO", "MINISTERIO", "Ministerio", 8, 1, 9, "",
     registry_kinds::kMinistries, false},
    {RegistryTag::GeoTirva, "GeoTirva", "GEOTIRVA", "GEOTIRVA",
     "Localizar Establecimientos más Cercanos", 9, 2, 2, "", registry_kinds::kLocator, false},
}};

inline const Registry& registry(RegistryTag tag) {
    return kRegistries[static_cast<std::size_t>(tag)];
}

// The module name of a registry's screen of a kind: "tirvaScene", "buscarTirvaScene",
// "listViewTirvaScene", "detailTirvaScene", "listadosReportesTirvaScene" / "listadosQuiboScene".
std::string moduleName(ScreenKind kind, RegistryTag tag);
// The bottom of the registry's stack: its menu, or its search where it has no menu.
std::string firstScreen(RegistryTag tag);

// The query suffix that restricts an establishment request to the registry.
inline std::string_view RegistryFilterSuffix(RegistryTag tag) {
    return registry(tag).filterSuffix;
}

}  // namespace zv::shell
