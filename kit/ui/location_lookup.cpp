/*
 * Waits for one location report and hands the outcome to the caller's function. The handle owns
 * the shared state, while the registered listener holds it only weakly. A position, an error and a
 * cancel all end through finish(), so whichever comes first wins and the others do nothing.
 */
#include "kit/ui/location_lookup.h"

namespace zv::kit {

namespace {
constexpr const char* kErrorTitle = "GPS Location Error";
}  // namespace

struct LocationLookup::State {
    explicit State(engine::Engine& e) : engine(e) {}
    // Must outlive a waiting lookup, because ending it removes the listener through this
    // reference.
    engine::Engine& engine;
    PositionHandler handler;
    engine::LocationListenerId listener = 0;
    bool done = false;

    // Stops hearing reports; hands back the caller's function.
    PositionHandler finish() {
        if (done) return {};
        // Set before the caller's function runs, so waiting() is already false inside it and a
        // cancel from there changes nothing.
        done = true;
        engine.platform().location().removeListener(listener);
        return std::move(handler);
    }

    void fail(const std::string& message) {
        auto fn = finish();
        // With an empty handler an error ends the lookup without an alert.
        if (!fn) return;
        engine.platform().alerts().show({kErrorTitle, message, {"OK"}, {}});
        fn(std::nullopt);
    }

    void report(const engine::LocationEvent& event) {
        if (done) return;
        if (event.isError) return fail(event.errorMessage);
        auto fn = finish();
        if (fn) fn(GeoPosition{event.latitude, event.longitude});
    }
};

LocationLookup GetUserGeoLocation(engine::Engine& engine, PositionHandler handler) {
    auto state = std::make_shared<LocationLookup::State>(engine);
    state->handler = std::move(handler);
    std::weak_ptr<LocationLookup::State> weak = state;
    state->listener = engine.platform().location().addListener([weak](const auto& event) {
        // Keeps the state alive while the caller's function runs, even if it drops the handle.
        if (auto s = weak.lock()) s->report(event);
    });
    return LocationLookup(std::move(state));
}

LocationLookup& LocationLookup::operator=(LocationLookup&& other) noexcept {
    if (this != &other) {
        // Ends the lookup this handle held, whose listener would otherwise stay registered.
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

LocationLookup::~LocationLookup() {
    cancel();
}

void LocationLookup::cancel() {
    if (state_) state_->finish();
    state_.reset();
}

bool LocationLookup::waiting() const {
    return state_ && !state_->done;
}

}  // namespace zv::kit
