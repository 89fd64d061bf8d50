#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zv::engine {

class DisplayObject;

enum class Easing { Linear, InExpo, OutExpo, OutQuad };

// Eased progress for t in [0, 1]: 0 at the start, 1 at the end.
double ease(Easing easing, double t);

// What a tween changes, over how long, after what delay. Absent properties are left alone.
struct TweenSpec {
    double time = 500;
    double delay = 0;
    Easing easing = Easing::Linear;
    std::optional<double> x, y, alpha, xScale, yScale;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

// Tweens of display objects. A tween holds its target weakly: once the target is released or
// removed, the tween ends without touching it and without its completion.
class Tweens {
  public:
    TweenId start(double now, const std::shared_ptr<DisplayObject>& target, TweenSpec params);
    // Stops a tween where it stands; its completion never runs.
    void cancel(TweenId id);
    bool running(TweenId id) const;
    std::size_t count() const;
    // The earliest time at which a running tween begins (its start plus its delay), which may have
    // passed; nothing without tweens.
    std::optional<double> earliestBegin() const;
    void step(double now);

  private:
    struct Values {
        double x, y, alpha, xScale, yScale;
    };
    struct Entry {
        TweenId id;
        std::weak_ptr<DisplayObject> target;
        TweenSpec params;
        double startTime;
        bool started = false;  // start values read (when the delay ended)
        Values from{};
        bool alive = true;
    };
    static double beginOf(const Entry& e) { return e.startTime + std::max(0.0, e.params.delay); }
    void apply(Entry& e, double progress);
    std::vector<Entry> entries_;
    TweenId next_ = 1;
    int depth_ = 0;
};

}  // namespace zv::engine
