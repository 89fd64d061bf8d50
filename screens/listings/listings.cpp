#include "screens/listings/listings.h"

#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerListings(shell::AppState& state) {
    shell::registerStandIns(state, shell::ScreenKind::Listing);
}

}  // namespace zv::screens
