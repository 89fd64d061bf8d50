#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/shapes.h"
#include "engine/touch.h"
#include "engine/tweens.h"

namespace zv::engine {
class Engine;
}

namespace zv::kit {

struct ScrollableListOptions {
    // "h" or "horizontal"; the strip exists only in its horizontal form.
    std::string orientation;
    // The resting offset is a whole number of pitches.
    bool snap = false;
    double width = 320;
    double elemWidth = 80;
    double elemHeight = 40;
    double elemHPadding = 2;
    double elemVPadding = 2;
    engine::Color bgColor{150, 150, 150, 255};
};

// A strip of elements side by side that a finger slides sideways. On release it projects where a
// fling would carry it, snaps that to whole elements when asked, keeps it within its ends and
// glides there. The app's bottom tab bars are strips of tab buttons.
class ScrollableList : public engine::Group {
  public:
    // The finger must move this far from where it came down before the strip takes the touch.
    static constexpr double kTakeOverDistance = 10;
    // The release projects the finger's average speed over this long.
    static constexpr double kProjectionMs = 100;
    // A glide lasts this long plus one millisecond per point it travels.
    static constexpr double kGlideBaseMs = 100;
    // The distance a release from beyond the ends is timed as, however far it is.
    static constexpr double kBeyondEndsDistance = 100;

    // The strip for `options.orientation`: null for anything but the horizontal form.
    static std::shared_ptr<ScrollableList> create(
        engine::Engine& engine, std::vector<std::shared_ptr<engine::DisplayObject>> items,
        const ScrollableListOptions& options);
    static std::shared_ptr<ScrollableList> createH(
        engine::Engine& engine, std::vector<std::shared_ptr<engine::DisplayObject>> items,
        const ScrollableListOptions& options);

    // After each release of a touch the strip took: the number of the element at its start.
    std::size_t n() const { return n_; }
    // An element's position in the strip, the first being 1; 0 for an object not in it.
    std::size_t elementNumber(const engine::DisplayObject& element) const;
    const std::vector<std::shared_ptr<engine::DisplayObject>>& displayElements() const {
        return elements_;
    }
    const std::shared_ptr<engine::Group>& elementsGroup() const { return elementsGroup_; }
    const std::shared_ptr<engine::Rectangle>& background() const { return background_; }
    // The elements' sideways offset: 0 at rest at the first element.
    double offset() const { return elementsGroup_->x(); }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double pitch() const { return pitch_; }

  private:
    explicit ScrollableList(engine::Engine& engine) : engine_(engine) {}
    bool touched(const engine::TouchEvent& event);
    // The strip has taken the touch under way: it holds the touch's focus.
    bool takenOver() const;
    void moved(const engine::TouchEvent& event);
    void glideFrom(const engine::TouchEvent& event);
    void cancelGlide();

    engine::Engine& engine_;
    std::shared_ptr<engine::Rectangle> background_;
    std::shared_ptr<engine::Group> elementsGroup_;
    std::vector<std::shared_ptr<engine::DisplayObject>> elements_;
    bool snap_ = false;
    double pitch_ = 0;
    double minX_ = 0, maxX_ = 0;
    std::size_t n_ = 1;

    // The touch in progress.
    double touchOriginalX_ = 0;
    bool direction_ = false;  // true while the finger moves towards increasing x
    double momentumStartTime_ = 0;
    double startMomentumX_ = 0;
    double lastPosX_ = 0;
    std::optional<engine::TweenId> transition_;
};

}  // namespace zv::kit
