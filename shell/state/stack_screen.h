#pragma once

#include <string>

#include "engine/engine.h"
#include "shell/state/app_state.h"
#include "shell/state/transitions.h"

namespace zv::shell {

// Whether a screen has a back button (and so listens for the Android back key).
enum class BackButton { None, Shown };

// A screen of one registry's stack: the forward step, the back step and its Android back key, and
// the screen's running fades. Everything it starts ends in clean(), whatever road leaves it.
class StackScreen : public engine::Screen {
  public:
    // Ends the back-key listener and a pending back step, then the screen's own clean-up.
    void clean() final;

  protected:
    StackScreen(AppState& state, RegistryTag tag, BackButton back);
    // Call at the end of the derived constructor: registers the back-key listener on Android.
    void listenForBackKey();
    // The screen's own clean-up.
    virtual void cleanScreen() {}
    // Screens with native text fields clear the keyboard focus on the back step.
    void setClearsFocusOnBack(bool clears) { clearsFocusOnBack_ = clears; }

    void PushScreen(const std::string& moduleName);
    bool GoBack();
    bool BackKeyListener(const engine::KeyEvent& event);
    void CancelTransitions() { transitions_.CancelTransitions(); }
    Transitions& transitions() { return transitions_; }

    AppState& state_;
    const RegistryTag tag_;

  private:
    void removeBackKeyListener();
    BackButton back_;
    bool clearsFocusOnBack_ = false;
    bool stepping_ = false;  // a forward or back step is under way: a second one does nothing
    engine::ListenerId backKey_ = 0;
    engine::TimerId pendingBack_ = 0;
    Transitions transitions_;
};

}  // namespace zv::shell
