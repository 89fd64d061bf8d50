#include "screens/menus/locator_kinds.h"

#include "shell/state/registry_table.h"

namespace zv::screens {

const std::array<LocatorKind, 5>& LocatorKinds() {
    using shell::RegistryFilterSuffix;
    using shell::RegistryTag;
    // The first three find the members of a registry, as its own menu does; the last two the
    // provincial establishments of one typology (50: diagnosis and treatment without in-patient
    // care, 10: general in-patient care; dependency 21: the provincial administration).
    static const std::array<LocatorKind, 5> kinds{{
        {"PELUNA", "Centros de vacunación más Cercanos", "assets/geotirva/pelunaButton.png",
         RegistryFilterSuffix(RegistryTag::Peluna)},
        {"HALVIK", "Centros de donación de sangre más Cercanos", "assets/geotirva/halvikButton.png",
         RegistryFilterSuffix(RegistryTag::Halvik)},
        {"CASPUL", "Centros CASPUL más Cercanos", "assets/geotirva/caspulButton.png",
         RegistryFilterSuffix(RegistryTag::Caspul)},
        {"CAPS", "Más Cercanos", "assets/geotirva/capsButton.png", "&tipologia=50&dependencia=21"},
        {"HOSPITALES", "Más Cercanos", "assets/geotirva/hospitalesButton.png",
         "&tipologia=10&dependencia=21"},
    }};
    return kinds;
}

}  // namespace zv::screens
