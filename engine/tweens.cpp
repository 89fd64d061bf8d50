/*
 * Moves display objects' properties from start values to target values over time. start() appends
 * an entry; step() works out its progress, has apply() write the eased values and runs the
 * completion at the end. While a step runs, ended and cancelled entries are only marked dead; they
 * are erased once depth_ is back at 0, so indices stay valid during callbacks.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/display_object.h"

namespace zv::engine {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, hence the exact 0 there; t
            // = 0.5 gives 2^-5, about 0.03.
            return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Easing::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Easing::OutQuad:
            return -t * (t - 2);
    }
    return t;
}

TweenId Tweens::start(double now, const std::shared_ptr<DisplayObject>& target, TweenSpec params) {
    const TweenId id = next_++;
    Entry e{id, target, std::move(params), now};
    // Without a delay the start values are read now; otherwise the step that begins the tween
    // reads them, so changes made during the delay count.
    if (e.params.delay <= 0 && target) {
        e.started = true;
        e.from = {target->x(), target->y(), target->alpha(), target->xScale(), target->yScale()};
    }
    entries_.push_back(std::move(e));
    return id;
}

void Tweens::cancel(TweenId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.alive = false;
    }
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

bool Tweens::running(TweenId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && e.alive; });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

std::optional<double> Tweens::earliestBegin() const {
    std::optional<double> earliest;
    for (const auto& e : entries_) {
        if (!e.alive) continue;
        const double begin = beginOf(e);
        if (!earliest || begin < *earliest) earliest = begin;
    }
    return earliest;
}

void Tweens::apply(Entry& e, double progress) {
    // step() holds the target while this runs, so the lock cannot come back null.
    auto target = e.target.lock();
    const double k = ease(e.params.easing, progress);
    auto mix = [&](double from, const std::optional<double>& to) {
        // The end writes the target value itself, free of rounding.
        return progress >= 1 ? *to : from + (*to - from) * k;
    };
    if (e.params.x) target->setX(mix(e.from.x, e.params.x));
    if (e.params.y) target->setY(mix(e.from.y, e.params.y));
    if (e.params.alpha) target->setAlpha(mix(e.from.alpha, e.params.alpha));
    if (e.params.xScale) target->setXScale(mix(e.from.xScale, e.params.xScale));
    if (e.params.yScale) target->setYScale(mix(e.from.yScale, e.params.yScale));
}

void Tweens::step(double now) {
    ++depth_;
    // Index walk: tweens started by a completion begin with the next step.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive) continue;
        auto target = entries_[i].target.lock();
        if (!target || target->isRemoved()) {
            entries_[i].alive = false;
            continue;
        }
        const double begin = beginOf(entries_[i]);
        if (now < begin) continue;
        if (!entries_[i].started) {
            entries_[i].started = true;
            entries_[i].from = {target->x(), target->y(), target->alpha(), target->xScale(),
                                target->yScale()};
        }
        const double time = entries_[i].params.time;
        // A time of 0 finishes at once and avoids the division. Started at 1000 with delay 200 and
        // time 500, a tween is at 250 / 500 = 0.5 when now is 1450.
        const double progress = time <= 0 ? 1.0 : std::min(1.0, (now - begin) / time);
        apply(entries_[i], progress);
        if (progress >= 1) {
            entries_[i].alive = false;
            // Moved out first, since a tween started by the completion may reallocate entries_
            // while it runs.
            auto done = std::move(entries_[i].params.onComplete);
            if (done) done();  // may start or cancel tweens; entries_ may grow
        }
    }
    --depth_;
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

}  // namespace zv::engine
