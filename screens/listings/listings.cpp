#include "screens/listings/listings.h"

#include "screens/listings/listing_screen.h"
#include "shell/navigation/screen_families.h"

namespace zv::screens {

void registerListings(shell::AppState& state) {
    shell::registerFamily(state, shell::ScreenKind::Listing,
                          [](shell::AppState& s, shell::RegistryTag tag) {
                              return shell::AppScreen::make<ListingScreen>(s, tag);
                          });
}

}  // namespace zv::screens
