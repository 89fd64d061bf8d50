#pragma once

#include <memory>

#include "engine/group.h"
#include "kit/scroll/row_list.h"
#include "shell/home/home_entries.h"
#include "shell/home/news_view.h"
#include "shell/navigation/app_screen.h"

namespace zv::shell {

// `homeScene`, the main menu: a top bar, the list of the registries, the locator, messages and
// about, and the news strip at the foot with its detail panel. A row marks its tab, shows the
// bar that holds it and cross-fades to the screen on top of its registry's stack.
class HomeScreen : public AppScreen {
  public:
    static constexpr const char* kName = "homeScene";
    static constexpr double kTopBarHeight = 60;

    HomeScreen(ScreenKey key, AppState& state);

    // SetupList, then ReorderLayer.
    void Init() override;
    void SetupList();
    // From the back: the list, the news panel's group, the top bar, the news strip.
    void ReorderLayer();

    const std::shared_ptr<kit::RowList>& list() const { return list_; }
    const std::shared_ptr<NewsView>& newsView() const { return news_; }

  private:
    void build() override;
    // Ends the list and the news strip.
    void cleanScreen() override;
    bool open(const HomeEntry& entry);

    std::shared_ptr<engine::Group> topBar_;
    std::shared_ptr<engine::Group> newsPanel_;
    std::shared_ptr<NewsView> news_;
    std::shared_ptr<kit::RowList> list_;
};

}  // namespace zv::shell
