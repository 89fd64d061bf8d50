#pragma once

#include <memory>

#include "engine/image.h"
#include "shell/navigation/app_screen.h"

namespace zv::shell {

// The splash (`updateScene`): two images in turn, then the news request; its answer, or its
// failure, becomes AppState.newsData and the app cross-fades home.
class SplashScreen : public AppScreen {
  public:
    static constexpr const char* kName = "updateScene";
    SplashScreen(ScreenKey key, AppState& state);

  private:
    void build() override;
    void Init() override;
    void requestNews();
    void goHome(RecordList news);

    std::shared_ptr<engine::Image> image_, logo_;
};

}  // namespace zv::shell
