#pragma once

#include <memory>

#include "engine/text_input.h"
#include "shell/navigation/app_screen.h"

namespace zv::shell {

// `messageScene`: an invitation, a pre-filled subject field, a message box and "Enviar", which
// opens the platform's mail composer addressed to the support address. The app sends nothing.
class MessageScreen : public AppScreen {
  public:
    static constexpr const char* kName = "messageScene";
    static constexpr const char* kSubject = "Consulta Zelbor Vorivi";
    MessageScreen(ScreenKey key, AppState& state);

    // Brings the navigation bar to the front.
    void Init() override;

    const std::shared_ptr<engine::TextInput>& subjectField() const { return subject_; }
    const std::shared_ptr<engine::TextInput>& messageBox() const { return message_; }

  private:
    void build() override;
    bool send();

    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<engine::TextInput> subject_, message_;
};

}  // namespace zv::shell
