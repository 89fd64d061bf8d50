#pragma once

#include <array>
#include <string>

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

struct RegistryInfo {
    RegistryTag tag;
    const char* name;         // as in the screen names: "Tirva", "GeoTirva"
    const char* title;        // the navigation-bar title of its screens
    const char* firstScreen;  // the bottom of its scene stack
    int bar;                  // the bottom bar that holds its tab
    int position;             // the tab's position in that bar, from 1
    int homeRow;              // its row on the home list, from 1
    bool hasReport;           // whether it keeps a count report
};

inline constexpr std::array<RegistryInfo, 9> kRegistries{{
    {RegistryTag::Tirva, "Tirva", "TIRVA", "tirvaScene", 1, 2, 1, true},
    {RegistryTag::Moldek, "Moldek", "MOLDEK", "moldekScene", 1, 3, 2, true},
    {RegistryTag::Peluna, "Peluna", "PELUNA", "pelunaScene", 1, 4, 3, true},
    {RegistryTag::Quibo, "Quibo", "QUIBO", "quiboScene", 1, 5, 4, false},
    {RegistryTag::Dunek, "Dunek", "DUNEK", "dunekScene", 1, 6, 5, false},
    {RegistryTag::Caspul, "Caspul", "CASPUL", "caspulScene", 1, 7, 6, true},
    {RegistryTag::Halvik, "Halvik", "HALVIK", "halvikScene", 1, 8, 7, true},
    {RegistryTag::Ministerio, "Ministerio", "MINISTERIO", "buscarMinisterioScene", 1, 9, 8, false},
    {RegistryTag::GeoTirva, "GeoTirva", "GEOTIRVA", "geoTirvaScene", 2, 2, 9, false},
}};

inline const RegistryInfo& registryInfo(RegistryTag tag) {
    return kRegistries[static_cast<std::size_t>(tag)];
}

}  // namespace zv::shell
