#pragma once

#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/services.h"
#include "engine/shapes.h"
#include "engine/tweens.h"
#include "kit/scroll/scroll_band.h"
#include "kit/ui/visible_screen.h"

namespace zv::engine {
class Engine;
}

namespace zv::kit {

// The thin bar that shows how far a scroller is down its content. It is an object of its own at
// the top of the stage, above the screens, not a child of the scroller; this object owns it there.
// When this object goes, the bar goes: at once, or at the end of a fade-out that is running.
class ScrollBar {
  public:
    static constexpr double kWidth = 5;
    static constexpr double kCornerRadius = 2;
    // The bar's left edge lies this far in from the visible screen's right edge: at 312 on the
    // design's 320-point screen, and along the right edge on a screen of any other shape.
    static constexpr double kRightInset = 8;
    static double leftEdge(const engine::ContentMetrics& m) {
        return VisibleScreen::of(m).right() - kRightInset;
    }
    // The bar keeps this gap from the ends of the band.
    static constexpr double kEndGap = 5;
    static constexpr double kFadeInMs = 200;
    static constexpr double kFadeOutMs = 400;
    static constexpr engine::Color kDefaultColor{0, 0, 0, 120};

    // The bar's height for content of this height: the whole band when the content is as tall
    // as the band, shrinking towards half of it as the content grows. Content no taller than the
    // band gets a bar as tall as the band. Empty for no content or no band: then there is no bar.
    static std::optional<double> heightFor(const ScrollBand& band);

    // A bar with its left edge at `left` and its centre at `centerY`, fully opaque.
    ScrollBar(engine::Engine& engine, const ScrollBand& band, double left, double centerY,
              engine::Color color);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    double height() const { return height_; }
    // Bar height over content height, fixed when the bar is made.
    double yRatio() const { return yRatio_; }
    double centerY() const { return rect_->y(); }
    const std::shared_ptr<engine::Rectangle>& object() const { return rect_; }

    // Centres the bar for content at y, kept inside the band.
    void place(double y, const ScrollBand& band);
    // A new fade replaces a running one, starting from the opacity that one had reached.
    void fadeIn();
    void fadeOut();
    // Removes the bar from the stage now.
    void remove();

  private:
    void fadeTo(double alpha, double ms);
    engine::Engine& engine_;
    std::shared_ptr<engine::Rectangle> rect_;
    double height_ = 0;
    double yRatio_ = 0;
    std::optional<engine::TweenId> fade_;
    bool fadingOut_ = false;
    // Lets a running fade-out know that nobody owns the bar any more.
    std::shared_ptr<int> owned_ = std::make_shared<int>(0);
};

}  // namespace zv::kit
