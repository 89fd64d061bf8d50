#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kit/xml/simplified_element.h"
#include "shell/app_start.h"
#include "shell/state/registry.h"

namespace zv::shell {

class BottomBar;

using Record = kit::SimplifiedElement;
using RecordList = std::vector<kit::SimplifiedElement>;
// A registry's screens, used as a stack: the last name is the registry's current screen.
using SceneStack = std::vector<std::string>;

// The one record of the run: made by the start sequence, handed by reference to every screen,
// never copied. Screens pass data forward only through it.
struct AppState {
    AppState(engine::Engine& engine, AppSettings settings);
    // Takes the app's display off the stage: its handlers refer to this state.
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    engine::Engine& engine;
    AppSettings settings;

    // From bottom to top: the scene host's view, bottom bar 1, bottom bar 2.
    std::shared_ptr<engine::Group> mainGroup;
    std::shared_ptr<BottomBar> tabBarGroup1;
    std::shared_ptr<BottomBar> tabBarGroup2;

    RecordList newsData;

    SceneStack sceneTableTirva, sceneTableMoldek, sceneTablePeluna, sceneTableQuibo,
        sceneTableDunek, sceneTableCaspul, sceneTableHalvik, sceneTableMinisterio,
        sceneTableGeoTirva;
    RecordList dataTableTirva, dataTableMoldek, dataTablePeluna, dataTableQuibo, dataTableDunek,
        dataTableCaspul, dataTableHalvik, dataTableGeoTirva;
    Record detailTableTirva, detailTableMoldek, detailTablePeluna, detailTableQuibo,
        detailTableDunek, detailTableCaspul, detailTableHalvik, detailTableMinisterio,
        detailTableGeoTirva;
    // Absent until a filtered listing or a search sets them.
    std::optional<RecordList> reportTableTirva, reportTableMoldek, reportTablePeluna,
        reportTableCaspul, reportTableHalvik;

    // The same fields by registry tag. Every tag has a stack and a detail record; the Ministerio
    // registry has no result list and only five registries keep a report (others: nullptr).
    SceneStack& sceneTable(RegistryTag tag);
    RecordList* dataTable(RegistryTag tag);
    Record& detailTable(RegistryTag tag);
    std::optional<RecordList>* reportTable(RegistryTag tag);
    BottomBar& bar(int number);
    // The height the screens of a bar keep free at the bottom; 0 before the bars exist.
    double barHeight(int number) const;

    // The screen metrics, fixed at start.
    double screenX = 0, screenY = 0, screenWidth = 320, screenHeight = 480;
};

}  // namespace zv::shell
