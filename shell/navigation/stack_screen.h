#pragma once

#include <string>

#include "shell/navigation/app_screen.h"

namespace zv::shell {

// Whether a screen has a back button (and so listens for the Android back key).
enum class BackButton { None, Shown };

// A screen of one registry's stack: the forward step, the back step and its Android back key.
// A step acts once: once a screen has asked for one, it takes no more input and starts nothing.
class StackScreen : public AppScreen {
  public:
    RegistryTag tag() const { return tag_; }

  protected:
    StackScreen(ScreenKey key, AppState& state, RegistryTag tag, BackButton back);
    // Registers the back-key listener on Android.
    void finish() override;
    // Screens with native text fields clear the keyboard focus on the back step.
    void setClearsFocusOnBack(bool clears) { clearsFocusOnBack_ = clears; }

  public:
    // Appends the module to the stack and slides it in from the right. A module that does not
    // exist changes nothing (the host reports it).
    void PushScreen(const std::string& moduleName);
    // Drops the top of the stack and, 10 ms later, slides the screen beneath in from the left;
    // the event that asked counts as handled.
    bool GoBack();
    bool BackKeyListener(const engine::KeyEvent& event);
    void CancelTransitions() { scope().CancelTransitions(); }

  protected:
    const RegistryTag tag_;

  private:
    void listenForBackKey();
    void removeBackKeyListener();
    BackButton back_;
    bool clearsFocusOnBack_ = false;
    engine::ListenerId backKey_ = 0;
};

}  // namespace zv::shell
