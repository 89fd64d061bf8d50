#include "screens/lists/lists.h"

#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerLists(shell::AppState& state) {
    shell::registerStandIns(state, shell::ScreenKind::ListView);
}

}  // namespace zv::screens
