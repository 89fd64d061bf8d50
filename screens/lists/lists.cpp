/*
 * Registers one factory for the ListView kind, which builds the same ResultList class for
 * whichever registry tag it is handed.
 */
#include "screens/lists/lists.h"

#include "screens/lists/result_list.h"
#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerLists(shell::AppState& state) {
    shell::registerFamily(state, shell::ScreenKind::ListView,
                          [](shell::AppState& s, shell::RegistryTag tag) {
                              return shell::AppScreen::make<ResultList>(s, tag);
                          });
}

}  // namespace zv::screens
