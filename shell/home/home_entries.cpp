#include "shell/home/home_entries.h"

#include "shell/texts/registry_titles.h"

namespace zv::shell {

namespace {

HomeEntry registryRow(RegistryTag tag, const char* title, std::optional<std::string> subtitle,
                      int icon) {
    const auto& info = registryInfo(tag);
    return {
        title,    std::move(subtitle), "assets/home/button/" + std::to_string(icon) + "_Btn.png",
        info.bar, info.position,       tag,
        {}};
}

HomeEntry screenRow(const char* title, int icon, int position, const char* screen) {
    return {title, std::nullopt, "assets/home/button/" + std::to_string(icon) + "_Btn.png",
            2,     position,     std::nullopt,
            screen};
}

}  // namespace

std::vector<HomeEntry> homeEntries() {
    using T = RegistryTag;
    return {
        registryRow(T::Tirva, "TIRVA", texts::kTirvaTitle, 1),
        registryRow(T::Moldek, "MOLDEK", texts::kMoldekTitle, 2),
        registryRow(T::Peluna, "PeluNa", texts::kPelunaTitle, 3),
        registryRow(T::Quibo, "QUIBO", texts::kQuiboTitle, 4),
        registryRow(T::Dunek, "DUNEK", texts::kDunekTitle, 5),
        registryRow(T::Caspul, "CASPUL", "Programa CASPUL", 6),
        registryRow(T::Halvik, "HALVIK", texts::kHalvikTitle, 7),
        registryRow(T::Ministerio, "MINISTERIO", "Ministerio", 8),
        registryRow(T::GeoTirva, "GEOTIRVA", "Localizar Establecimientos más Cercanos", 9),
        // The icon files of the last two rows are numbered 12 and 13.
        screenRow("MENSAJES", 12, 3, "messageScene"),
        screenRow("ZELBOR VORIVI", 13, 4, "aboutScene"),
    };
}

}  // namespace zv::shell
