#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scope.h"
#include "engine/text_input.h"
#include "kit/request/request_channel.h"
#include "kit/ui/location_lookup.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// Only AppScreen::make can hand one out, so a screen can be made in that one way.
class ScreenKey {
    friend class AppScreen;
    ScreenKey() = default;
};

// A screen of the app. It is made by make(), which constructs it, builds it, runs Init and
// finishes it (a stack screen registers its back key there), so no screen can get the order
// wrong. Everything it starts goes through its scope: timers, per-frame and key listeners, tweens,
// its request channel, a position lookup, the web popup and the keyboard focus. clean() ends all
// of it, whatever road leaves the screen; after that nothing of the screen runs.
class AppScreen : public engine::Screen {
  public:
    template <class S, class... Args>
    static std::shared_ptr<S> make(AppState& state, Args&&... args) {
        static_assert(std::is_base_of_v<AppScreen, S>);
        auto screen = std::make_shared<S>(ScreenKey{}, state, std::forward<Args>(args)...);
        // Through the base: a screen may keep its steps private.
        AppScreen& steps = *screen;
        steps.build();
        steps.Init();
        steps.finish();
        return screen;
    }

    // The scope's end, then the screen's own clean-up.
    void clean() final;
    // The screen's second building step, after build().
    virtual void Init() {}

    // Neither left nor leaving: it takes input and may start work.
    bool isLive() const { return scope_.isOpen(); }
    bool hasRequestOut() const { return channel_ && channel_->busy(); }

  protected:
    AppScreen(ScreenKey, AppState& state);

    // The screen's parts, made once by make().
    virtual void build() {}
    // Runs last in make().
    virtual void finish() {}
    // What clean() ends beyond the scope: the screen's widgets with jobs of their own.
    virtual void cleanScreen() {}

    // The screen has asked to leave: it takes no more input, starts nothing, and the answer or
    // position it waits for is dropped (the indicator goes off with it).
    void leave();

    engine::Scope& scope() { return scope_; }
    engine::Engine& engine() { return state_.engine; }
    template <class F>
    auto guard(F fn) const {
        return scope_.guard(std::move(fn));
    }

    // Sends through the screen's one request channel (one request out at a time, the request
    // convention); the handlers run only while the screen is live. False when nothing was sent.
    bool send(std::string_view resourcePath, std::string_view query,
              kit::RequestChannel::AnswerHandler onAnswer,
              kit::OnFailure onFailure = kit::OnFailure::Alert,
              std::function<void()> afterFailure = {});
    kit::RequestChannel& channel();
    // Asks for the phone's position; the handler runs only while the screen is live.
    void locate(kit::PositionHandler handler);
    bool isLocating() const { return lookup_.waiting(); }
    void showWebPopup(const std::string& page, const std::string& query, engine::Bounds rect);
    void closeWebPopup();
    void setKeyboardFocus(const std::shared_ptr<engine::TextInput>& input);

    AppState& state_;

  private:
    void endWork();
    engine::Scope scope_;
    std::unique_ptr<kit::RequestChannel> channel_;
    kit::LocationLookup lookup_;
    bool popupOpen_ = false;
    bool focusSet_ = false;
};

}  // namespace zv::shell
