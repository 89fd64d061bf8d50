#include "screens/details/details.h"

#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerDetails(shell::AppState& state) {
    shell::registerStandIns(state, shell::ScreenKind::Detail);
}

}  // namespace zv::screens
