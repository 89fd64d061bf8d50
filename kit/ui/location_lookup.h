#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"

namespace zv::kit {

struct GeoPosition {
    double latitude = 0;   // degrees, south negative
    double longitude = 0;  // degrees, west negative
};

using PositionHandler = std::function<void(std::optional<GeoPosition>)>;

// One waiting position lookup. Cancelling it, or dropping the handle, ends it: the caller's
// function will not run. Screens keep it and cancel it in clean().
class LocationLookup {
  public:
    struct State;
    LocationLookup() = default;
    explicit LocationLookup(std::shared_ptr<State> state) : state_(std::move(state)) {}
    LocationLookup(LocationLookup&&) noexcept = default;
    LocationLookup& operator=(LocationLookup&& other) noexcept;
    LocationLookup(const LocationLookup&) = delete;
    LocationLookup& operator=(const LocationLookup&) = delete;
    ~LocationLookup();

    void cancel();
    // True until the caller's function has run or the lookup was cancelled.
    bool waiting() const;

  private:
    std::shared_ptr<State> state_;
};

// Asks the location service for one report. The caller's function runs once, later: with the
// position, or with nothing after an error report (shown as an alert first). The lookup has no
// time-out of its own: the platform bounds the wait and reports an error when no position comes.
[[nodiscard]] LocationLookup GetUserGeoLocation(engine::Engine& engine, PositionHandler handler);

}  // namespace zv::kit
