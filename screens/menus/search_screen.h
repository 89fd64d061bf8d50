#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/text_input.h"
#include "kit/scroll/row_list.h"
#include "kit/ui/image_button.h"
#include "kit/ui/tab_bar.h"
#include "screens/menus/search_table.h"
#include "shell/navigation/stack_screen.h"

namespace zv::screens {

// A registry's search screen (`buscarTirvaScene`, `buscarMinisterioScene`, ...): a tab per mode
// and, stacked at one place under the tabs, each mode's caption, text field and "Buscar" (or the
// province list). Only the marked mode's controls take input; a switch fades them over 350 ms
// and keeps what was typed. A search sends one request and opens the result list or the detail.
class SearchScreen : public shell::StackScreen {
  public:
    static constexpr double kFadeMs = 350;

    struct ModeControls {
        std::shared_ptr<kit::ImageButton> caption;
        std::shared_ptr<engine::TextInput> field;
        std::shared_ptr<kit::ImageButton> button;
        std::shared_ptr<kit::RowList> list;  // the province list, in place of the three above
    };

    SearchScreen(shell::ScreenKey key, shell::AppState& state, shell::RegistryTag tag);

    // Marks the first tab and brings the bars to the front.
    void Init() override;

    int mode() const { return mode_; }
    const std::vector<ModeControls>& controls() const { return controls_; }
    const std::shared_ptr<kit::TabBar>& tabBar() const { return tabBar_; }

  private:
    void build() override;
    void cleanScreen() override;
    void buildFieldMode(std::size_t index, double top);
    void SetupList(std::size_t index, double top);
    bool switchMode(const engine::TouchEvent& event);
    enum class Change { AtOnce, Fade };
    void showMode(std::size_t index, bool shown, Change change);
    bool search(std::size_t index);
    void lookUp(const std::string& code);
    void answered(const shell::Record& answer);
    void nameAnswered(const shell::Record& answer);
    void recordAnswered(const shell::Record& answer);

    const SearchTable& table_;
    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<kit::TabBar> tabBar_;
    std::vector<ModeControls> controls_;
    int mode_ = 1;
    // Which answer the request out will bring; set only once a request is really sent.
    SearchKind pending_ = SearchKind::Name;
};

}  // namespace zv::screens
