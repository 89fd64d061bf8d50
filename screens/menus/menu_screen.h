#pragma once

#include <memory>
#include <vector>

#include "kit/ui/image_button.h"
#include "screens/menus/menu_table.h"
#include "screens/menus/nearest_flow.h"

namespace zv::screens {

// A registry's menu (`tirvaScene`, `quiboScene`, ...): the navigation bar without a back button,
// the "CONSULTAS" strip and a column of buttons: the listing, the search and, for the
// establishment registries, the nearest establishments.
class MenuScreen : public NearestScreen {
  public:
    static constexpr const char* kNearestLabel = "Establecimiento más Cercano";
    MenuScreen(shell::ScreenKey key, shell::AppState& state, MenuRow row);

    const std::vector<std::shared_ptr<kit::ImageButton>>& buttons() const { return buttons_; }

  private:
    void build() override;
    void addButton(std::string_view label, kit::ButtonHandler onRelease);

    MenuRow row_;
    std::vector<std::shared_ptr<kit::ImageButton>> buttons_;
    double nextTop_ = 0;
};

}  // namespace zv::screens
