/*
 * Runs an engine with no device behind it: the test moves a simulated clock and plays the network,
 * the location service and the user. Touches and keys go straight to the engine with the current
 * time, while HTTP answers, positions, alert buttons and text edits reach the app inside deliver()
 * calls. What the app registers is kept in lists here, from which the test picks what to answer.
 */
#include "engine/testing/headless_platform.h"

#include <algorithm>
#include <cmath>

#include "engine/display_visitor.h"
#include "engine/image.h"
#include "engine/qt/fonts/qt_font_engine.h"
#include "engine/resources.h"
#include "engine/shapes.h"

namespace zv::engine::testing {

namespace {
// Installed once per process: the bundled fonts measure the same in every test.
void installFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    fonts::install(
        std::make_shared<qt::QtFontEngine>(std::string(ZV_SOURCE_DIR) + "/assets/fonts"));
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options) : options_(std::move(options)) {
    installFonts();
    resources::setRoot(ZV_SOURCE_DIR);
    engine_ = std::make_unique<Engine>(*this);
}

HeadlessPlatform::~HeadlessPlatform() {
    // The engine was given a reference to this platform, so it goes first, while the services and
    // lists it may use still exist.
    engine_.reset();
}

void HeadlessPlatform::stepFrame() {
    ++frameCount_;
    // Multiplied from the frame count, not added up, so rounding errors do not pile up. It also
    // puts the clock back on the grid after advance() has left it between two frames.
    now_ = static_cast<double>(frameCount_) * Engine::kFrameMs;
    // The grid's products of kFrameMs land a hair off the round times that tests name.
    const auto due = engine_->nextFrameTime();
    // Judged before frame() runs, so the count tells whether this frame was needed; with no due
    // time it is not counted.
    if (due && *due <= now_ + 1e-9) ++framesStepped_;
    engine_->frame(now_);
}

// The tolerance lets a frame that falls on the target run: advance(100) from 0 runs three frames,
// the last at about 100 ms.
void HeadlessPlatform::advance(double ms) {
    const double target = now_ + ms;
    while (static_cast<double>(frameCount_ + 1) * Engine::kFrameMs <= target + 1e-9) stepFrame();
    // The target may lie between frames: advance(50) from 0 runs the frame at 33.3 ms and stops at
    // 50, and the next frame comes at 66.7.
    now_ = target;
}

void HeadlessPlatform::frames(int n) {
    for (int i = 0; i < n; ++i) stepFrame();
}

bool HeadlessPlatform::touch(TouchPhase phase, double x, double y) {
    return engine_->touch(phase, {x, y}, now_);
}

bool HeadlessPlatform::tap(double x, double y) {
    const bool began = touch(TouchPhase::Began, x, y);
    frames(1);
    // Both phases are sent before the results are combined; a direct || would skip Ended whenever
    // Began returned true.
    const bool ended = touch(TouchPhase::Ended, x, y);
    return began || ended;
}

void HeadlessPlatform::drag(Point from, Point to, int steps) {
    touch(TouchPhase::Began, from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        // With 4 steps k is 0.25, 0.5, 0.75 and 1, so the last move lands on `to`.
        const double k = static_cast<double>(i) / steps;
        touch(TouchPhase::Moved, from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
    }
    touch(TouchPhase::Ended, to.x, to.y);
}

bool HeadlessPlatform::key(const std::string& name, KeyPhase phase) {
    return engine_->key({name, phase}, now_);
}

RequestId HeadlessPlatform::HttpImpl::get(const std::string& url,
                                          std::function<void(const HttpResponse&)> c) {
    const RequestId id = p.nextRequest_++;
    // Requests are only appended, and cancelling just marks them, so an index a test holds keeps
    // naming the same request.
    p.requests_.push_back({id, url, false, false, std::move(c)});
    return id;
}

void HeadlessPlatform::HttpImpl::cancel(RequestId id) {
    for (auto& r : p.requests_) {
        if (r.id == id && !r.answered) r.cancelled = true;
    }
}

std::vector<const HeadlessPlatform::Request*> HeadlessPlatform::pendingRequests() const {
    std::vector<const Request*> out;
    for (const auto& r : requests_) {
        // These pointers lead into requests_ and hold only until the next get(), which may move
        // the vector's storage.
        if (!r.answered && !r.cancelled) out.push_back(&r);
    }
    return out;
}

void HeadlessPlatform::answer(std::size_t index, const HttpResponse& response) {
    // An index out of range throws std::out_of_range; this also covers respondLast() with no
    // requests, where the index wraps round.
    Request& r = requests_.at(index);
    if (r.answered || r.cancelled) return;
    r.answered = true;
    // Taken out of the list before it runs: the completion may send a new request, which can move
    // the storage and leave `r` dangling.
    auto completion = std::move(r.completion);
    engine_->deliver(now_, [&] {
        if (completion) completion(response);
    });
}

void HeadlessPlatform::respond(std::size_t index, std::string text, int status) {
    // Whatever the status, this is an answer and not a transport error, so a 404 arrives with
    // isError false.
    answer(index, {false, std::move(text), status});
}

void HeadlessPlatform::failRequest(std::size_t index) {
    answer(index, {true, {}, 0});
}

LocationListenerId HeadlessPlatform::LocationImpl::addListener(
    std::function<void(const LocationEvent&)> l) {
    const LocationListenerId id = p.nextLocation_++;
    p.locationListeners_.emplace_back(id, std::move(l));
    return id;
}

void HeadlessPlatform::LocationImpl::removeListener(LocationListenerId id) {
    std::erase_if(p.locationListeners_, [&](const auto& e) { return e.first == id; });
}

std::size_t HeadlessPlatform::locationListenerCount() const {
    return locationListeners_.size();
}

void HeadlessPlatform::deliverPosition(double latitude, double longitude) {
    broadcastLocation({false, latitude, longitude, {}, {}});
}

void HeadlessPlatform::deliverLocationError(std::string code, std::string message) {
    broadcastLocation({true, 0, 0, std::move(code), std::move(message)});
}

void HeadlessPlatform::broadcastLocation(const LocationEvent& event) {
    // Listeners may be added or removed while the event is delivered, so the loop walks a copy.
    // One added meanwhile waits for the next event.
    const auto snapshot = locationListeners_;
    engine_->deliver(now_, [&] {
        for (const auto& [id, fn] : snapshot) {
            // A listener that an earlier one removed (its screen was left) hears nothing.
            const bool registered =
                std::any_of(locationListeners_.begin(), locationListeners_.end(),
                            [id = id](const auto& e) { return e.first == id; });
            if (registered) fn(event);
        }
    });
}

void HeadlessPlatform::pressAlertButton(int button) {
    if (!openAlert()) return;
    // A copy: the next alert to open replaces it.
    auto closed = alerts_.closeOpen;
    engine_->deliver(now_, [&] { closed(button); });
}

std::vector<std::shared_ptr<TextInput>> HeadlessPlatform::textInputs() const {
    std::vector<std::shared_ptr<TextInput>> out;
    for (const auto& w : inputs_) {
        // The list holds weak pointers and is never pruned, so fields that were destroyed or
        // removed are skipped here.
        if (auto t = w.lock(); t && !t->isRemoved()) out.push_back(t);
    }
    return out;
}

void HeadlessPlatform::type(const std::shared_ptr<TextInput>& input, const std::string& text) {
    engine_->deliver(now_, [&] {
        // Began is sent on every call, even when the field was typed into before.
        input->platformEvent(TextInputPhase::Began);
        input->platformEdited(text);
    });
}

void HeadlessPlatform::submit(const std::shared_ptr<TextInput>& input) {
    engine_->deliver(now_, [&] { input->platformEvent(TextInputPhase::Submitted); });
}

std::vector<ShownText> HeadlessPlatform::shownTexts() const {
    return textsOn(*engine_->stage(), Clipping::Honoured);
}

std::vector<ShownText> HeadlessPlatform::laidOutTexts() const {
    return textsOn(*engine_->stage(), Clipping::Ignored);
}

bool HeadlessPlatform::showsText(const std::string& text) const {
    return boundsOfText(text).has_value();
}

std::optional<Bounds> HeadlessPlatform::boundsOfText(const std::string& text) const {
    return boundsOf(shownTexts(), text);
}

std::optional<Bounds> HeadlessPlatform::boundsOfLaidOutText(const std::string& text) const {
    return boundsOf(laidOutTexts(), text);
}

}  // namespace zv::engine::testing
