#include "shell/splash/splash_screen.h"

#include "shell/home/home_screen.h"
#include "shell/navigation/chrome.h"

namespace zv::shell {

using engine::Easing;

SplashScreen::SplashScreen(ScreenKey key, AppState& state) : AppScreen(key, state) {}

void SplashScreen::build() {
    const auto screen = state_.visibleScreen();
    const double cx = screen.centreX(), cy = screen.centreY();
    insert(whitePage(state_));
    image_ = engine::Image::make("assets/splash/splashMinisterio.png", 320, 480);
    image_->setPosition(cx, cy);
    image_->setAlpha(0);
    insert(image_);
    logo_ = engine::Image::make("assets/splash/splashLogo.png", 216, 128);
    logo_->setPosition(cx, cy);
    logo_->setAlpha(0);
    insert(logo_);
}

void SplashScreen::Init() {
    // Each moment starts the next one, so the news request leaves about 2.1 s after start.
    scope().after(100, [this] {
        scope().tween(image_, {.time = 500, .easing = Easing::InExpo, .alpha = 1.0});
        // It narrows to a vertical line about its centre while it fades.
        scope().tween(image_, {.time = 500,
                               .delay = 500,
                               .easing = Easing::InExpo,
                               .alpha = 0.0,
                               .xScale = 0.000001});
        scope().after(1000, [this] {
            scope().tween(logo_, {.time = 500, .easing = Easing::InExpo, .alpha = 1.0});
            scope().after(1000, [this] { requestNews(); });
        });
    });
}

void SplashScreen::requestNews() {
    send(
        "noticia/buscar", "cantidad=10",
        [this](const kit::SimplifiedElement& answer) {
            RecordList news;
            for (const auto& item : answer.path({"Noticias", "Noticia"}).asList())
                news.push_back(item);
            goHome(std::move(news));
        },
        // The news is optional: whatever went wrong, the app goes home without it.
        kit::OnFailure::Silent, [this] { goHome({}); });
}

void SplashScreen::goHome(RecordList news) {
    state_.newsData = std::move(news);
    state_.engine.scenes().gotoScene(HomeScreen::kName, engine::SceneEffect::CrossFade);
}

}  // namespace zv::shell
