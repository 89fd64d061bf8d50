#include "screens/details/details.h"

#include "screens/details/detail_screen.h"
#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerDetails(shell::AppState& state) {
    shell::registerFamily(state, shell::ScreenKind::Detail,
                          [](shell::AppState& s, shell::RegistryTag tag) {
                              return shell::AppScreen::make<DetailScreen>(s, tag);
                          });
}

}  // namespace zv::screens
