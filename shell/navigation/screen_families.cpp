/*
 * Turns one screen kind into a set of registered factories, one for each table entry that has the
 * kind.
 */
#include "shell/navigation/screen_families.h"


namespace zv::shell {

void registerFamily(AppState& state, ScreenKind kind, FamilyFactory make) {
    for (const auto& r : kRegistries) {
        if (!r.has(kind)) continue;
        // The factory outlives this loop, so it copies the tag and `make`; `state` is held by
        // reference and must outlive it.
        state.engine.scenes().registerScreen(
            moduleName(kind, r.tag), [&state, make, tag = r.tag] { return make(state, tag); });
    }
}

}  // namespace zv::shell
