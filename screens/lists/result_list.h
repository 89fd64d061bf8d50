#pragma once

#include <memory>
#include <optional>

#include "kit/scroll/row_list.h"
#include "screens/lists/fetch_establishment_detail.h"
#include "screens/lists/list_members.h"
#include "screens/lists/report_tab.h"
#include "shell/navigation/stack_screen.h"

namespace zv::screens {

// A registry's result list: the records that a search, nearest search or listing stored, fifty
// rows at first and five more at each pull past the end, the count report of a listing behind
// its tab, and a row tap that opens the record's detail screen. Every registry's list is this
// screen over its row of the member table.
class ResultList : public shell::StackScreen {
  public:
    ResultList(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag);

    void Init() override;
    void SetupList();
    void SetupScrollView();

    const std::shared_ptr<kit::RowList>& rowList() const { return list_; }
    const ReportTab* reportTab() const { return report_ ? &*report_ : nullptr; }

  private:
    void build() override;
    void cleanScreen() override;
    bool rowTapped(const kit::RowTouch<shell::Record>& touch);
    void lookUp(const shell::Record& summary);

    static constexpr std::size_t kFirstRows = 50;

    const ListMember& member_;
    std::shared_ptr<engine::Group> navBar_;
    std::optional<ReportTab> report_;
    std::shared_ptr<kit::RowList> list_;
    double top_ = 0;
    double bottom_ = 0;
    FetchEstablishmentDetail fetch_;
};

}  // namespace zv::screens
