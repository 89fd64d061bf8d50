#include "engine/qt/platform/qt_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "engine/qt/fonts/qt_font_engine.h"

namespace zv::engine::qt {

QtPlatform::QtPlatform(QtPlatformOptions options, std::shared_ptr<QtFontEngine> fonts)
    : options_(std::move(options)),
      fonts_(std::move(fonts)),
      view_(std::make_unique<ContentView>(
          *fonts_, options_.windowSize.isEmpty() ? defaultWindowSize() : options_.windowSize)),
      alerts_(*view_, [this](std::function<void()> fn) { deliver(std::move(fn)); }),
      spinner_(std::make_unique<ActivitySpinner>(*view_, [this] { schedule(); })),
      http_(options_.http, [this](std::function<void()> fn) { deliver(std::move(fn)); }),
      location_(options_.location, [this](std::function<void()> fn) { deliver(std::move(fn)); }),
      popup_(*view_),
      textInputs_(*view_, *fonts_, [this](std::function<void()> fn) { deliver(std::move(fn)); }) {
    clock_.start();
    view_->setWindowTitle("Zelbor Vorivi");
    engine_ = std::make_unique<Engine>(*this);
    view_->setStage(engine_->stage());
    view_->setInput({
        .touch = [this](TouchPhase phase,
                        Point p) { runEvent([&] { engine_->touch(phase, p, now()); }); },
        .key = [this](const KeyEvent& e) { runEvent([&] { engine_->key(e, now()); }); },
        .resized = [this] { placeNativeViews(view_->letterbox()); },
    });
    loop_.setTimerType(Qt::PreciseTimer);
    loop_.setSingleShot(true);
    QObject::connect(&loop_, &QTimer::timeout, [this] { wake(); });
}

QtPlatform::~QtPlatform() {
    loop_.stop();
    engine_.reset();
}

PixelGrid QtPlatform::pixels() const {
    const Letterbox box = view_->letterbox();
    return {box.scale, {box.origin.x(), box.origin.y()}};
}

QSize QtPlatform::defaultWindowSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    double scale = 2;
    if (screen) {
        // Room for the window's frame and the desktop's panels.
        const QSize room = screen->availableGeometry().size() * 0.9;
        scale = std::min({2.0, room.width() / 320.0, room.height() / 480.0});
        scale = std::max(scale, 1.0);
    }
    return QSize(static_cast<int>(std::lround(320 * scale)),
                 static_cast<int>(std::lround(480 * scale)));
}

void QtPlatform::deliver(std::function<void()> fn) {
    if (!engine_ || !fn) return;
    // A native widget can report back inside an engine event (a handler moved the keyboard
    // focus): the report waits until that event is over, so that it never runs, nor releases the
    // objects that event removed, in the middle of it.
    if (depth_ > 0) {
        deferred_.push_back(std::move(fn));
        return;
    }
    runEvent([&] { engine_->deliver(now(), fn); });
}

void QtPlatform::runEvent(const std::function<void()>& event) {
    ++depth_;
    event();
    --depth_;
    if (depth_ > 0) return;
    while (!deferred_.empty()) {
        auto next = std::move(deferred_.front());
        deferred_.pop_front();
        ++depth_;
        engine_->deliver(now(), next);
        --depth_;
    }
    // The loop may sleep after this event, so what it changed is shown now, not at a frame.
    present();
    schedule();
}

void QtPlatform::present() {
    const Letterbox box = view_->letterbox();
    placeNativeViews(box);
    spinner_->step(now(), box.scale);
    view_->updateIfChanged();
}

void QtPlatform::placeNativeViews(const Letterbox& box) {
    const QRectF shown = view_->shownArea();
    textInputs_.sync(box, shown);
    popup_.sync(box, shown);
}

std::optional<double> QtPlatform::frameNeededAt() const {
    auto due = engine_->nextFrameTime();
    if (spinner_->active()) {
        const double turn = lastFrame_ + Engine::kFrameMs;
        if (!due || turn < *due) due = turn;
    }
    return due;
}

void QtPlatform::schedule() {
    if (!engine_ || depth_ > 0) return;
    const auto due = frameNeededAt();
    if (!due) {
        loop_.stop();
        wakeAt_.reset();
        return;
    }
    if (loop_.isActive() && wakeAt_ == due) return;
    wakeAt_ = due;
    // Rounded up: a timer must not run before its time, and an early wake would only arm again.
    loop_.start(static_cast<int>(std::ceil(std::max(0.0, *due - now()))));
}

void QtPlatform::wake() {
    wakeAt_.reset();
    const auto due = frameNeededAt();
    if (due && *due <= now()) {
        tick();
    } else {
        schedule();
    }
}

void QtPlatform::start() {
    view_->show();
    view_->setFocus(Qt::OtherFocusReason);
    tick();
}

void QtPlatform::tick() {
    lastFrame_ = now();
    runEvent([&] { engine_->frame(lastFrame_); });
    ++frames_;
    if (frameListener_) frameListener_(frames_);
}

}  // namespace zv::engine::qt
