#pragma once

#include <memory>

#include "engine/image.h"
#include "kit/request/request_channel.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// The splash (`updateScene`): two images in turn, then the news request; its answer, or its
// failure, becomes AppState.newsData and the app cross-fades home.
class SplashScreen : public engine::Screen {
  public:
    static constexpr const char* kName = "updateScene";
    static std::shared_ptr<SplashScreen> make(AppState& state);

  private:
    explicit SplashScreen(AppState& state);
    void start();
    void requestNews();
    void goHome(RecordList news);

    AppState& state_;
    kit::RequestChannel requests_;
    std::shared_ptr<engine::Image> image_, logo_;
};

}  // namespace zv::shell
