#pragma once

#include <memory>

#include "kit/scroll/row_list.h"
#include "screens/menus/locator_kinds.h"
#include "screens/menus/nearest_flow.h"

namespace zv::screens {

// `geoTirvaScene`, the nearest-establishments locator: a list of five kinds of establishment; a
// tap finds the nearest ones of that kind and opens the locator's result list on them.
class LocatorScreen : public NearestScreen {
  public:
    LocatorScreen(shell::ScreenKey key, shell::AppState& state);

    const std::shared_ptr<kit::RowList>& list() const { return list_; }

  private:
    void build() override;
    void cleanScreen() override;

    std::shared_ptr<kit::RowList> list_;
};

}  // namespace zv::screens
