/*
 * Derives screen module names from a registry's table row, so that names are built here by one
 * rule instead of being stored per screen.
 */
#include "shell/state/registry_table.h"

#include <cctype>

namespace zv::shell {

std::string moduleName(ScreenKind kind, RegistryTag tag) {
    const auto& r = registry(tag);
    std::string name(r.name);
    switch (kind) {
        case ScreenKind::Menu:
            // Only the first letter changes: "GeoTirva" gives "geoTirvaScene". The cast keeps
            // tolower defined for negative char values.
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            return name + "Scene";
        case ScreenKind::Search:
            return "buscar" + name + "Scene";
        case ScreenKind::ListView:
            return "listView" + name + "Scene";
        case ScreenKind::Detail:
            return "detail" + name + "Scene";
        case ScreenKind::Listing:
            // Only the registries with a count report say so in their listing's name.
            return (r.hasReport ? "listadosReportes" : "listados") + name + "Scene";
    }
    return name;
}

std::string firstScreen(RegistryTag tag) {
    // Ministerio has no Menu bit, so its stack starts at "buscarMinisterioScene".
    return moduleName(registry(tag).has(ScreenKind::Menu) ? ScreenKind::Menu : ScreenKind::Search,
                      tag);
}

}  // namespace zv::shell
