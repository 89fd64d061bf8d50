#include "shell/navigation/screen_families.h"

#include "shell/navigation/stand_in_screen.h"

namespace zv::shell {

void registerFamily(AppState& state, ScreenKind kind, FamilyFactory make) {
    for (const auto& r : kRegistries) {
        if (!r.has(kind)) continue;
        state.engine.scenes().registerScreen(
            moduleName(kind, r.tag), [&state, make, tag = r.tag] { return make(state, tag); });
    }
}

void registerStandIns(AppState& state, ScreenKind kind) {
    registerFamily(state, kind, [kind](AppState& s, RegistryTag tag) {
        return AppScreen::make<StandInScreen>(s, tag, kind);
    });
}

}  // namespace zv::shell
