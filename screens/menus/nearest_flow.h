#pragma once

#include <string>
#include <string_view>

#include "shell/navigation/stack_screen.h"

namespace zv::screens {

// Whether a nearest search empties the registry's count report, so that its result list opens
// without the report tab.
enum class ReportAfterNearest { Kept, Emptied };

// Where one nearest-establishments search goes and what it fills.
struct NearestTarget {
    std::string_view suffix;      // ends the query: the registry's or the locator row's filter
    shell::RegistryTag registry;  // whose dataTable it fills and whose result list it opens
    ReportAfterNearest report = ReportAfterNearest::Kept;
};

// The query of a nearest search for a position: the numbers as queries write them, 20 results,
// then the filter.
std::string nearestQuery(double latitude, double longitude, std::string_view suffix);

// A screen that finds the establishments nearest to the phone: the establishment menus and the
// locator. The flow asks for the position with the indicator on, then sends the request; from the
// press to the answer it counts as the screen's one request out, so a second press starts nothing.
class NearestScreen : public shell::StackScreen {
  protected:
    using StackScreen::StackScreen;

    // Starts the flow unless one is under way.
    void findNearest(NearestTarget target);
    bool nearestUnderWay() const { return isLocating() || hasRequestOut(); }

  private:
    void sendNearest(const NearestTarget& target, double latitude, double longitude);
    void nearestAnswered(const NearestTarget& target, const shell::Record& answer);
};

}  // namespace zv::screens
