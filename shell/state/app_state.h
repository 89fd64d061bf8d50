#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kit/ui/visible_screen.h"
#include "kit/xml/simplified_element.h"
#include "shell/state/app_settings.h"
#include "shell/state/registry_table.h"

namespace zv::shell {

class BottomBar;

using Record = kit::SimplifiedElement;
using RecordList = std::vector<kit::SimplifiedElement>;
// A registry's screens, used as a stack: the last name is the registry's current screen.
using SceneStack = std::vector<std::string>;

// What the app holds of one registry: its stack (never empty: it starts with the registry's
// first screen), the records found, the record picked, and the count report (empty until a
// listing stores one).
struct RegistryState {
    SceneStack sceneTable;
    RecordList dataTable;
    Record detailTable;
    RecordList reportTable;
};

// The fields of one registry under their own names (sceneTableTirva, dataTableTirva, ...), as
// references into its RegistryState.
#define ZV_REGISTRY_FIELDS(Reg)                                                    \
    SceneStack& sceneTable##Reg = registries_[index(RegistryTag::Reg)].sceneTable; \
    RecordList& dataTable##Reg = registries_[index(RegistryTag::Reg)].dataTable;   \
    Record& detailTable##Reg = registries_[index(RegistryTag::Reg)].detailTable;   \
    RecordList& reportTable##Reg = registries_[index(RegistryTag::Reg)].reportTable;

// The one record of the run: made by the start sequence, handed by reference to every screen,
// never copied. Screens pass data forward only through it.
struct AppState {
  private:
    static constexpr std::size_t index(RegistryTag tag) { return static_cast<std::size_t>(tag); }
    std::array<RegistryState, kRegistryCount> registries_;

  public:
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

    ZV_REGISTRY_FIELDS(Tirva)
    ZV_REGISTRY_FIELDS(Moldek)
    ZV_REGISTRY_FIELDS(Peluna)
    ZV_REGISTRY_FIELDS(Quibo)
    ZV_REGISTRY_FIELDS(Dunek)
    ZV_REGISTRY_FIELDS(Caspul)
    ZV_REGISTRY_FIELDS(Halvik)
    ZV_REGISTRY_FIELDS(Ministerio)
    ZV_REGISTRY_FIELDS(GeoTirva)

    // The same fields by registry tag.
    RegistryState& of(RegistryTag tag) { return registries_[index(tag)]; }
    SceneStack& sceneTable(RegistryTag tag) { return of(tag).sceneTable; }
    RecordList& dataTable(RegistryTag tag) { return of(tag).dataTable; }
    Record& detailTable(RegistryTag tag) { return of(tag).detailTable; }
    RecordList& reportTable(RegistryTag tag) { return of(tag).reportTable; }

    BottomBar& bar(int number);
    // The height the screens of a bar keep free at the bottom; 0 before the bars exist.
    double barHeight(int number) const;

    // The visible screen, fixed at start: the platform's metrics hold it.
    kit::VisibleScreen visibleScreen() const {
        return kit::VisibleScreen::of(engine.platform().metrics());
    }
    // Its edges and size, read from it at start.
    double screenX = 0, screenY = 0, screenWidth = 320, screenHeight = 480;
};

#undef ZV_REGISTRY_FIELDS

}  // namespace zv::shell
