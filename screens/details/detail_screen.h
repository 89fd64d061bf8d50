#pragma once

#include <memory>
#include <vector>

#include "kit/scroll/scroll_view.h"
#include "kit/ui/tab_bar.h"
#include "screens/details/detail_layouts.h"
#include "shell/navigation/stack_screen.h"

namespace zv::screens {

// The detail screen of every registry: one record of AppState's detailTable<Reg>, read when the
// screen is built and never changed, shown as text views under a navigation bar and, but for
// the professionals, a tab bar that fades between the views and opens the map page. The
// registry's layout says which views, tabs and images.
class DetailScreen : public shell::StackScreen {
  public:
    DetailScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag);

    void Init() override;
    // Opens the record's place on the map page over the view area, or shows the alert when the
    // record has no position.
    void OpenMapPage(const shell::Record& record, const engine::Group& navBar,
                     const engine::DisplayObject& tabBar, double bottomBarHeight);
    void CloseMapPage();

    // The tab on show, from 1; 0 without a tab bar.
    int currentTab() const { return currentTab_; }
    const std::shared_ptr<kit::TabBar>& tabBar() const { return tabBar_; }
    // The views by the layout's index; null for one the record has no data for.
    const std::vector<std::shared_ptr<kit::ScrollView>>& views() const { return views_; }

  private:
    void build() override;
    void cleanScreen() override;
    // Whether the record has the data the view shows.
    bool recordHolds(const DetailViewSpec& view) const;
    bool tabReleased(const engine::TouchEvent& event);
    void showTab(int id);

    const DetailLayout& layout_;
    shell::Record record_;
    double bottomBarHeight_ = 0;
    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<kit::TabBar> tabBar_;
    std::vector<std::shared_ptr<kit::ScrollView>> views_;
    RowViewBounds bounds_;
    int currentTab_ = 0;
};

}  // namespace zv::screens
