/*
 * Keeps a rectangle on the stage in step with how far content has scrolled. The constructor fixes
 * the bar's height and its ratio to the content's height; place() uses that ratio to turn a
 * content y into a bar centre. Both fades go through fadeTo, whose stored tween id lets the
 * destructor tell whether to remove the rectangle or leave that to the fade's end.
 */
#include "kit/scroll/scroll_bar.h"

#include <algorithm>

#include "engine/engine.h"

namespace zv::kit {

std::optional<double> ScrollBar::heightFor(const ScrollBand& band) {
    const double v0 = band.barBand();
    const double h = band.height;
    if (h <= 0 || v0 <= 0) return std::nullopt;
    // v0 * h / (2h - v0) runs to infinity as h falls to v0 / 2 and exceeds the band below v0.
    if (h <= v0) return v0;
    // For a band of 400, content of 600 gives 240000 / 800 = 300, and content of 1200 gives 480000
    // / 2000 = 240.
    return v0 * h / (2 * h - v0);
}

ScrollBar::ScrollBar(engine::Engine& engine, const ScrollBand& band, double left, double centerY,
                     engine::Color color)
    : engine_(engine) {
    height_ = heightFor(band).value_or(0);
    yRatio_ = band.height > 0 ? height_ / band.height : 0;
    rect_ = engine::Rectangle::make(kWidth, height_, color, kCornerRadius);
    rect_->setReferencePoint(engine::ReferencePoint::CenterLeft);
    rect_->setPosition(left, centerY);
    engine_.stage()->insert(rect_);
}

ScrollBar::~ScrollBar() {
    // fadingOut_ stays set after a fade has ended, so the tween is asked as well; otherwise a bar
    // already faded would be left on the stage.
    if (fadingOut_ && fade_ && engine_.tweens().running(*fade_)) return;
    remove();
}

void ScrollBar::place(double y, const ScrollBand& band) {
    const double half = height_ / 2;
    // y falls as the content moves up, so it is subtracted: at a ratio of 0.2, y = -300 puts the
    // bar 60 points lower.
    double center = band.top + half - y * yRatio_;
    center = std::max(center, band.top + kEndGap + half);
    center = std::min(center, band.screenHeight - band.bottom - kEndGap - half);
    rect_->setY(center);
}

void ScrollBar::fadeIn() {
    fadeTo(1, kFadeInMs);
}

void ScrollBar::fadeOut() {
    fadeTo(0, kFadeOutMs);
}

void ScrollBar::fadeTo(double alpha, double ms) {
    if (fade_) engine_.cancelTween(*fade_);
    fadingOut_ = alpha == 0;
    engine::TweenSpec params{.time = ms, .alpha = alpha};
    if (fadingOut_) {
        // A bar whose owner is gone is taken off the stage when it has faded.
        params.onComplete = [owned = std::weak_ptr<int>(owned_),
                             rect = std::weak_ptr<engine::Rectangle>(rect_)] {
            // While the owner lives, the invisible bar stays on the stage for the next fadeIn.
            if (!owned.expired()) return;
            if (auto r = rect.lock()) r->removeSelf();
        };
    }
    fade_ = engine_.tween(rect_, std::move(params));
}

void ScrollBar::remove() {
    if (fade_) engine_.cancelTween(*fade_);
    fade_.reset();
    rect_->removeSelf();
}

}  // namespace zv::kit
