#include "shell/splash/splash_screen.h"

#include "engine/shapes.h"

namespace zv::shell {

using engine::Easing;

std::shared_ptr<SplashScreen> SplashScreen::make(AppState& state) {
    auto s = std::shared_ptr<SplashScreen>(new SplashScreen(state));
    s->start();
    return s;
}

SplashScreen::SplashScreen(AppState& state)
    : state_(state), requests_(state.engine, state.settings.serviceBase) {
    const double cx = state.screenX + state.screenWidth / 2;
    const double cy = state.screenY + state.screenHeight / 2;
    auto white =
        engine::Rectangle::make(state.screenWidth, state.screenHeight, {255, 255, 255, 255});
    white->setPosition(cx, cy);
    insert(white);
    image_ = engine::Image::make("assets/splash/splashMinisterio.png", 320, 480);
    image_->setPosition(cx, cy);
    image_->setAlpha(0);
    insert(image_);
    logo_ = engine::Image::make("assets/splash/splashLogo.png", 216, 128);
    logo_->setPosition(cx, cy);
    logo_->setAlpha(0);
    insert(logo_);
}

void SplashScreen::start() {
    auto& engine = state_.engine;
    // Each moment starts the next one, so the news request leaves about 2.1 s after start.
    auto weak =
        std::weak_ptr<SplashScreen>(std::static_pointer_cast<SplashScreen>(shared_from_this()));
    engine.after(100, [weak, &engine] {
        auto self = weak.lock();
        if (!self || self->isRemoved()) return;
        engine.tween(self->image_, {.time = 500, .easing = Easing::InExpo, .alpha = 1.0});
        // It narrows to a vertical line about its centre while it fades.
        engine.tween(self->image_, {.time = 500,
                                    .delay = 500,
                                    .easing = Easing::InExpo,
                                    .alpha = 0.0,
                                    .xScale = 0.000001});
        engine.after(1000, [weak, &engine] {
            auto self = weak.lock();
            if (!self || self->isRemoved()) return;
            engine.tween(self->logo_, {.time = 500, .easing = Easing::InExpo, .alpha = 1.0});
            engine.after(1000, [weak] {
                auto self = weak.lock();
                if (self && !self->isRemoved()) self->requestNews();
            });
        });
    });
}

void SplashScreen::requestNews() {
    requests_.send(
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
    state_.engine.scenes().gotoScene("homeScene", engine::SceneEffect::CrossFade);
}

}  // namespace zv::shell
