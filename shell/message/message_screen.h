#pragma once

#include <memory>

#include "engine/text_input.h"
#include "shell/state/app_state.h"

namespace zv::shell {

// `messageScene`: an invitation, a pre-filled subject field, a message box and "Enviar", which
// opens the platform's mail composer addressed to the support address. The app sends nothing.
class MessageScreen : public engine::Screen {
    struct Token {};

  public:
    static constexpr const char* kName = "messageScene";
    static constexpr const char* kSubject = "Consulta Zelbor Vorivi";
    static std::shared_ptr<MessageScreen> make(AppState& state);
    MessageScreen(Token, AppState& state);

    // Brings the navigation bar to the front.
    void Init();

    const std::shared_ptr<engine::TextInput>& subjectField() const { return subject_; }
    const std::shared_ptr<engine::TextInput>& messageBox() const { return message_; }

  private:
    void build();
    bool send();

    AppState& state_;
    std::shared_ptr<engine::Group> navBar_;
    std::shared_ptr<engine::TextInput> subject_, message_;
};

}  // namespace zv::shell
