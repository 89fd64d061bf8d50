#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/group.h"
#include "kit/scroll/scroll_view.h"
#include "screens/listings/filter_selector.h"
#include "screens/listings/listing_table.h"
#include "screens/listings/picker_sheet.h"
#include "shell/navigation/stack_screen.h"

namespace zv::screens {

// The filter listing of a registry: a filter row per criterion of its family, each chosen on a
// picker sheet, and "Buscar", which requests the filtered listing (and the count report where the
// family has one), stores them and opens the registry's result list. Every entry builds it anew
// with every row at "Seleccione".
class ListingScreen : public shell::StackScreen {
  public:
    ListingScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag);

    void Init() override;
    void SetupScrollView();

    const std::vector<std::shared_ptr<FilterSelector>>& rows() const { return rows_; }
    // The sheet on show, opening or closing; null when none.
    std::shared_ptr<PickerSheet> sheet() const;

  private:
    void build() override;
    void cleanScreen() override;

    void open(std::size_t row);
    void openSheet(std::size_t row, std::span<const FilterOption> options, bool resetsBelow);
    void resetDependent(std::size_t parent);
    void search();
    void listingAnswered(const kit::SimplifiedElement& answer);
    void countAnswered(const kit::SimplifiedElement& answer);

    const ListingFamily& family_;
    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<engine::Group> titleBar_;
    std::shared_ptr<kit::ScrollView> view_;
    std::vector<std::shared_ptr<FilterSelector>> rows_;
    // Above both bottom bars in the app's root group, made when the first sheet opens.
    std::shared_ptr<engine::Group> topLayer_;
    std::shared_ptr<PickerSheet> sheet_;
    // The query of the search under way, sent again for its count report.
    std::string query_;
};

}  // namespace zv::screens
