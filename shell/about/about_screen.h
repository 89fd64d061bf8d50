#pragma once

#include <memory>

#include "kit/scroll/scroll_view.h"
#include "shell/navigation/app_screen.h"

namespace zv::shell {

// `aboutScene`: the credits, a scrolling column of names each over its role, the support team
// last. The view keeps bar 2's height free at the foot.
class AboutScreen : public AppScreen {
  public:
    static constexpr const char* kName = "aboutScene";
    // The title the message screen shares.
    static constexpr const char* kTitle = "ACERCA DE";
    AboutScreen(ScreenKey key, AppState& state);

    // Builds the credits view.
    void SetupScrollView();
    // SetupScrollView, then the navigation bar to the front.
    void Init() override;

    const std::shared_ptr<kit::ScrollView>& scrollView() const { return view_; }

  private:
    void build() override;
    // Ends the credits view.
    void cleanScreen() override;

    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<kit::ScrollView> view_;
};

}  // namespace zv::shell
