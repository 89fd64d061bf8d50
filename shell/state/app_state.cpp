#include "shell/state/app_state.h"

#include "shell/state/bottom_bar.h"

namespace zv::shell {

AppState::AppState(engine::Engine& e, AppSettings s) : engine(e), settings(std::move(s)) {
    for (const auto& info : kRegistries) sceneTable(info.tag) = {info.firstScreen};
    const auto m = engine.platform().metrics();
    screenX = m.screenX;
    screenY = m.screenY;
    screenWidth = m.screenWidth();
    screenHeight = m.screenHeight();
}

AppState::~AppState() {
    if (mainGroup) mainGroup->removeSelf();
}

SceneStack& AppState::sceneTable(RegistryTag tag) {
    switch (tag) {
        case RegistryTag::Tirva:
            return sceneTableTirva;
        case RegistryTag::Moldek:
            return sceneTableMoldek;
        case RegistryTag::Peluna:
            return sceneTablePeluna;
        case RegistryTag::Quibo:
            return sceneTableQuibo;
        case RegistryTag::Dunek:
            return sceneTableDunek;
        case RegistryTag::Caspul:
            return sceneTableCaspul;
        case RegistryTag::Halvik:
            return sceneTableHalvik;
        case RegistryTag::Ministerio:
            return sceneTableMinisterio;
        case RegistryTag::GeoTirva:
            return sceneTableGeoTirva;
    }
    return sceneTableTirva;
}

RecordList* AppState::dataTable(RegistryTag tag) {
    switch (tag) {
        case RegistryTag::Tirva:
            return &dataTableTirva;
        case RegistryTag::Moldek:
            return &dataTableMoldek;
        case RegistryTag::Peluna:
            return &dataTablePeluna;
        case RegistryTag::Quibo:
            return &dataTableQuibo;
        case RegistryTag::Dunek:
            return &dataTableDunek;
        case RegistryTag::Caspul:
            return &dataTableCaspul;
        case RegistryTag::Halvik:
            return &dataTableHalvik;
        case RegistryTag::GeoTirva:
            return &dataTableGeoTirva;
        case RegistryTag::Ministerio:
            return nullptr;
    }
    return nullptr;
}

Record& AppState::detailTable(RegistryTag tag) {
    switch (tag) {
        case RegistryTag::Tirva:
            return detailTableTirva;
        case RegistryTag::Moldek:
            return detailTableMoldek;
        case RegistryTag::Peluna:
            return detailTablePeluna;
        case RegistryTag::Quibo:
            return detailTableQuibo;
        case RegistryTag::Dunek:
            return detailTableDunek;
        case RegistryTag::Caspul:
            return detailTableCaspul;
        case RegistryTag::Halvik:
            return detailTableHalvik;
        case RegistryTag::Ministerio:
            return detailTableMinisterio;
        case RegistryTag::GeoTirva:
            return detailTableGeoTirva;
    }
    return detailTableTirva;
}

std::optional<RecordList>* AppState::reportTable(RegistryTag tag) {
    switch (tag) {
        case RegistryTag::Tirva:
            return &reportTableTirva;
        case RegistryTag::Moldek:
            return &reportTableMoldek;
        case RegistryTag::Peluna:
            return &reportTablePeluna;
        case RegistryTag::Caspul:
            return &reportTableCaspul;
        case RegistryTag::Halvik:
            return &reportTableHalvik;
        default:
            return nullptr;
    }
}

BottomBar& AppState::bar(int number) {
    return number == 2 ? *tabBarGroup2 : *tabBarGroup1;
}

double AppState::barHeight(int number) const {
    const auto& b = number == 2 ? tabBarGroup2 : tabBarGroup1;
    return b ? b->barHeight() : 0;
}

}  // namespace zv::shell
