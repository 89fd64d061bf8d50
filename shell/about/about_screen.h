#pragma once

#include <memory>

#include "kit/scroll/scroll_view.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// `aboutScene`: the credits, a scrolling column of names each over its role, the support team
// last. The view keeps bar 2's height free at the foot.
class AboutScreen : public engine::Screen {
    struct Token {};

  public:
    static constexpr const char* kName = "aboutScene";
    static std::shared_ptr<AboutScreen> make(AppState& state);
    AboutScreen(Token, AppState& state);

    // Builds the credits view.
    void SetupScrollView();
    // SetupScrollView, then the navigation bar to the front.
    void Init();
    // Ends the credits view.
    void clean() override;

    const std::shared_ptr<kit::ScrollView>& scrollView() const { return view_; }

  private:
    void build();

    AppState& state_;
    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<kit::ScrollView> view_;
};

}  // namespace zv::shell
